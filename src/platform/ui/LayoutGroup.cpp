/*
 * Gathers the children a layout group arranges and gives subclasses the arithmetic for placing
 * them. The horizontal input step rebuilds the child list, and later steps of the pass reuse it. A
 * subclass stores its totals by axis, which the size getters then report to the parent, and turns
 * alignment and padding into a start offset before it positions children from the left or top
 * edge.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared first because the list outlives the pass; without this, children would appear twice.
    // Nothing here refreshes it for the vertical step, so the horizontal step must run first.
    _rectChildren.clear();
    for (const auto& child : GetGameObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        RectTransform* rect = child->GetRectTransform();
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) continue;
        _rectChildren.push_back(rect);
    }
}

RectTransform& LayoutGroup::OwnRect() const { return *GetGameObject().GetRectTransform(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment)
                     : VerticalFractionFromTop(_childAlignment);
}

// With width 200, padding 10 left and 20 right, and content of 100, the surplus is 70; centred,
// the content starts at 10 + 35 = 45. Content wider than the room makes the surplus negative: at
// 200 it is -30 and the centred start is -5, so the overflow is shared by both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float available = axis == 0 ? OwnRect().GetRect().width : OwnRect().GetRect().height;
    float surplus = available - (requiredSpaceWithoutPadding + padding);
    float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // SizeDelta equals the child's size on an axis when its two anchors coincide there.
    float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    v.Field("paddingLeft", _padding.left);
    v.Field("paddingRight", _padding.right);
    v.Field("paddingTop", _padding.top);
    v.Field("paddingBottom", _padding.bottom);
    v.Enum("childAlignment", _childAlignment, kTextAnchorNames);
}

}  // namespace platform
