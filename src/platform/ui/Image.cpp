/*
 * Bounds the fill amount, sizes the node to its sprite and lists the image's fields after those of
 * Graphic.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/RectTransform.h"

namespace platform {

// Clamped before the comparison, so setting 1.5 on a full image marks no change.
void Image::SetFillAmount(float v) { SetDrawn(_fillAmount, std::clamp(v, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRectTransform();
    // With both anchors on one point, the size delta is the size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->Size());
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("sprite", _sprite);
    v.Enum("imageType", _type, kTypeNames);
    v.Field("fillAmount", _fillAmount);
    v.Enum("fillMethod", _fillMethod, kFillMethodNames);
    v.Field("fillOrigin", _fillOrigin);
    v.Field("fillClockwise", _fillClockwise);
    v.Field("fillCenter", _fillCenter);
    v.Field("preserveAspect", _preserveAspect);
}

}  // namespace platform
