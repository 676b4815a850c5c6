/*
 * Maps screen points onto a rectangle's plane and into its own space by casting a ray and
 * intersecting it with that plane. The containment test builds on the local conversion, which
 * builds on the world one, so a failure in either makes it false.
 */
#include "platform/scene/RectTransformUtility.h"

#include <cmath>

#include "platform/scene/Camera.h"

namespace platform {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screen,
                                                              const Camera* camera,
                                                              Vector3& world) {
    // Without a camera the ray runs straight along +z through the pixel, so x and y pass unchanged
    // to an unrotated rectangle.
    Ray ray = camera ? camera->ScreenPointToRay(screen)
                     : Ray{{screen.x, screen.y, -1.0f}, {0.0f, 0.0f, 1.0f}};
    Vector3 normal = rect.Rotation() * Vector3(0.0f, 0.0f, 1.0f);
    float facing = Vector3::Dot(normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up; world is left
    // untouched.
    if (std::fabs(facing) < 1e-6f) return false;
    // For an unrotated rectangle at z 5 and the cameraless ray from z -1, the distance is 6 / 1.
    world = ray.GetPoint(Vector3::Dot(normal, rect.Position() - ray.origin) / facing);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screen,
                                                              const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 s = rect.LossyScale();
    // A scale of zero on either axis flattens the rectangle, so no unique local point exists.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    local = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.GetRect().Contains(local);
}

}  // namespace platform
