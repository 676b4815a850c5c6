/*
 * Converts between the stored position, size and pivot and the derived corner offsets, moving one
 * corner while the opposite one stays put.
 */
#include "platform/RectTransform.h"

namespace platform {

Vector3 RectTransform::AnchoredPosition3D() const {
    return {_anchoredPosition.x, _anchoredPosition.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    _anchoredPosition = v.XY();
    Vector3 p = LocalPosition();
    p.z = v.z;
    SetLocalPosition(p);
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// With size 100, pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and
// position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
}

}  // namespace platform
