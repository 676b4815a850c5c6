/*
 * Computes a collider's box in node space and its axis-aligned bounds in the world, and enters or
 * leaves the overlap pass as the component is enabled or disabled. The bounds are worked out from
 * the transform at each call and not cached, so a moved node needs no notification.
 */
#include "platform/colliders/BoxCollider2D.h"

#include <algorithm>

#include "platform/colliders/Physics2D.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace platform {

Rect BoxCollider2D::LocalBox() const {
    Vector2 size = _size;
    Vector2 centre{0.0f, 0.0f};
    if (const RectTransform* rect = GetGameObject().GetRectTransform()) {
        Rect r = rect->GetRect();
        // The rectangle need not be centred on the node's origin: x = 0 with width 100 puts the
        // centre at 50.
        centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Only a size of zero on both axes falls back to the rectangle.
        if (size.x == 0.0f && size.y == 0.0f) size = {r.width, r.height};
    }
    centre = {centre.x + _offset.x, centre.y + _offset.y};
    return Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

Rect BoxCollider2D::WorldBounds() const {
    Rect box = LocalBox();
    const Transform& t = GetTransform();
    // One walk up the hierarchy for the placement, shared by the four corners.
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    const Vector3 scale = t.LossyScale();
    const Vector3 corners[4] = {{box.x, box.y, 0.0f},
                                {box.x, box.YMax(), 0.0f},
                                {box.XMax(), box.YMax(), 0.0f},
                                {box.XMax(), box.y, 0.0f}};
    // Scale first, then rotation, then translation; another order would shear or misplace the
    // corners.
    auto world = [&](Vector3 local) { return position + rotation * Vector3::Scale(scale, local); };
    Vector3 first = world(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    // After a rotation or a negative scale any corner can be the extreme one, so all four are
    // folded in.
    for (int i = 1; i < 4; ++i) {
        Vector3 p = world(corners[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    v.Field("size", _size);
    v.Field("offset", _offset);
    v.Field("isTrigger", _isTrigger);
}

void BoxCollider2D::OnEnable() { Physics2D::Add(this); }

void BoxCollider2D::OnDisable() { Physics2D::Remove(this); }

}  // namespace platform
