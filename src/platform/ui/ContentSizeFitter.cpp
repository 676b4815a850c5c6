/*
 * Resizes the node's rectangle, one axis per call, to the minimum or preferred size LayoutUtility
 * reports for it. An unconstrained axis returns before the rectangle is looked up.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    // Dereferenced without a check: this relies on NeedsRectTransform returning true for this
    // component.
    RectTransform& rect = *GetGameObject().GetRectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Enum("horizontalFit", _horizontalFit, kFitModeNames);
    v.Enum("verticalFit", _verticalFit, kFitModeNames);
}

}  // namespace platform
