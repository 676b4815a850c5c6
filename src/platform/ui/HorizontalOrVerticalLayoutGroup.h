// A layout group that puts its children in one row (horizontal) or one column (vertical),
// spacing apart, in child order from the left or the top.
//
// Along the row: with childControl the children get sizes between their min and preferred
// sizes (min when the room is short, preferred when it suffices) and share any room beyond the
// preferred total in proportion to their flexible sizes; childForceExpand gives every child a
// flexible size of at least 1. Without childControl the children keep their sizes and the row is
// aligned within the room when nothing is flexible. Across the row: with childControl a child
// gets the room (when flexible) or its preferred size, within its min; aligned by childAlignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float v) { NodeChanges::Write(*this, _spacing, v); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { NodeChanges::Write(*this, _childForceExpandWidth, v); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) {
        NodeChanges::Write(*this, _childForceExpandHeight, v);
    }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool v) { NodeChanges::Write(*this, _childControlWidth, v); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool v) { NodeChanges::Write(*this, _childControlHeight, v); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
};

}  // namespace platform
