// Overrides the sizes a node asks for in layouts (priority 1, above texts, images and groups);
// a value below 0 leaves that property to the others. With ignoreLayout, layout groups skip the
// node altogether.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

// Holds the sizes and the skip flag that LayoutUtility reads through ILayoutElement when it
// settles what a node asks for. The getters return the stored values unchanged, so the rules for
// negative values and for priority are applied by the reader, not here. The setters write through
// NodeChanges, the class LayoutRebuilder takes its marked nodes from.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    // Goes through NodeChanges::Write with this component, as the size setters do; assigning the
    // field directly would bypass that.
    void SetIgnoreLayout(bool v) { NodeChanges::Write(*this, _ignoreLayout, v); }
    void SetMinWidth(float v) { NodeChanges::Write(*this, _minWidth, v); }
    void SetMinHeight(float v) { NodeChanges::Write(*this, _minHeight, v); }
    void SetPreferredWidth(float v) { NodeChanges::Write(*this, _preferredWidth, v); }
    void SetPreferredHeight(float v) { NodeChanges::Write(*this, _preferredHeight, v); }
    void SetFlexibleWidth(float v) { NodeChanges::Write(*this, _flexibleWidth, v); }
    void SetFlexibleHeight(float v) { NodeChanges::Write(*this, _flexibleHeight, v); }

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return 1; }
    bool IgnoresLayout() const override { return _ignoreLayout; }
    ILayoutElement* AsLayoutElement() override { return this; }

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _ignoreLayout = false;
    // Zero would be a real answer, not a missing one: at priority 1 a width of 0 beats an element
    // at priority 0 that asks for 80, while -1 lets the 80 stand.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

}  // namespace platform
