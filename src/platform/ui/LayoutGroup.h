// The base of layout groups: a component that places its node's children (the active ones with
// a layout rectangle that do not ignore layout) inside its rectangle less the padding, aligned
// by childAlignment, and tells its own parent how much room that takes (ILayoutElement).
//
// Placing a child anchors it to the group's top-left corner (SetInsetAndSizeFromParentEdge);
// the group owns its children's anchors, positions and, when it controls their size, sizes.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr int32_t Horizontal() const { return left + right; }
    constexpr int32_t Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) { NodeChanges::Write(*this, _padding, p); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { NodeChanges::Write(*this, _childAlignment, a); }

    // Collects the children; subclasses then compute their totals.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    RectTransform& OwnRect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // Where content of that size (without padding) starts along an axis, from the top-left.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Alignment along an axis: 0 start (left, top), 0.5 centre, 1 end.
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace platform
