/*
 * Converts between world and screen positions for an orthographic camera. Both directions go
 * through the camera's local frame, where x and y are scaled by UnitsPerPixel and shifted by half
 * the screen, while z passes through as depth.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace platform {

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::UnitsPerPixel() const {
    // Size 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per pixel, used for x as
    // well as y.
    return 2.0f * _orthographicSize / static_cast<float>(Screen::Height());
}

Vector3 Camera::Forward() const { return GetTransform().Rotation() * Vector3(0.0f, 0.0f, 1.0f); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenMapping().Map(world);
}

Camera::ScreenMapping Camera::WorldToScreenMapping() const {
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation().Inverse(), UnitsPerPixel(),
            static_cast<float>(Screen::Width()) * 0.5f,
            static_cast<float>(Screen::Height()) * 0.5f};
}

Vector3 Camera::ScreenMapping::Map(Vector3 world) const {
    // Takes off the position before the rotation; ScreenToWorldPoint applies them in the reverse
    // order.
    Vector3 local = inverseRotation * (world - position);
    // An orthographic size of 0 would divide by zero below; each point lands on the lower-left
    // corner instead, keeping its depth.
    if (unitsPerPixel == 0.0f) return {0.0f, 0.0f, local.z};
    return {halfWidth + local.x / unitsPerPixel, halfHeight + local.y / unitsPerPixel, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = GetTransform();
    float upp = UnitsPerPixel();
    Vector3 local{(screen.x - static_cast<float>(Screen::Width()) * 0.5f) * upp,
                  (screen.y - static_cast<float>(Screen::Height()) * 0.5f) * upp, screen.z};
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The direction is the same for every pixel, so rays are parallel and differ only in origin.
    return {ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane}), Forward()};
}

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("orthographicSize", _orthographicSize);
    v.Field("nearClipPlane", _nearClipPlane);
    v.Field("farClipPlane", _farClipPlane);
    v.Field("depth", _depth);
    v.Field("backgroundColor", _backgroundColor);
}

}  // namespace platform
