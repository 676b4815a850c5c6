/*
 * Measures and places children in a line, for rows and columns alike. CalcAlongAxis combines the
 * children's sizes into the group's totals, and SetChildrenAlongAxis reads those totals back to
 * divide the real size, so an axis must be calculated before it is set. Both get their figures
 * from GetChildSizes with the same flags, which keeps the measured and the placed sizes in step.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

// A child whose size is not controlled reports its size delta as both min and preferred, so its
// slot never shrinks below it. forceExpand still makes it flexible: the slot grows while the child
// keeps its size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    RectOffset pad = Padding();
    float combinedPadding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: axis 1 of a row or axis 0 of a column.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the children lie side by side, so the largest one decides.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, the last included. Children of 50 and 30 with
    // spacing 10 add up to 100, and 90 is right. An empty group added none.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child may prefer less than its min; the preferred total must not fall below the min total,
    // as the interpolation in SetChildrenAlongAxis divides by their difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect area = OwnRect().GetRect();
    float size = axis == 0 ? area.width : area.height;
    RectOffset pad = Padding();
    float combinedPadding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Takes the inner room, held between the child's min and an upper bound. With room 80,
            // min 20 and preferred 50, a rigid child gets 50 and a flexible one 80. The inner max
            // keeps the upper bound from dropping below min, as std::clamp requires.
            float required =
                std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Only the position is set; a child of 50 in a slot of 80 with alignment 0.5 moves
                // in by 15.
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? pad.left : pad.top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        // With nothing to take up the surplus, the children are aligned as one block. The total
        // includes the padding, so it is taken off to leave the block's own length.
        if (TotalFlexible(axis) == 0.0f) {
            position = GetStartOffset(axis, TotalPreferred(axis) - combinedPadding);
        } else {
            // Room per unit of flexible size: a surplus of 60 over a flexible total of 3 gives 20,
            // so a child with flexible 2 grows by 40.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    // How far all children go from min towards preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the min total it stays 0, and the children overflow instead of shrinking
    // further. Equal totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)),
                                0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay spaced
        // as the flexible shares were dealt out.
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", _spacing);
    v.Field("childForceExpandWidth", _childForceExpandWidth);
    v.Field("childForceExpandHeight", _childForceExpandHeight);
    v.Field("childControlWidth", _childControlWidth);
    v.Field("childControlHeight", _childControlHeight);
}

}  // namespace platform
