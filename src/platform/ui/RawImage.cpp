/*
 * Fits a raw image's node to the shown part of its texture, and lists its fields after the base
 * graphic's.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/RectTransform.h"

namespace platform {

void RawImage::SetNativeSize() {
    if (!_texture) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    // A texture 256 wide shown with a uvRect width of 0.5 gives 128.
    rect.SetSizeDelta({static_cast<float>(_texture->Width()) * _uvRect.width,
                       static_cast<float>(_texture->Height()) * _uvRect.height});
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("texture", _texture);
    v.Field("uvRect", _uvRect);
}

}  // namespace platform
