// Conversions between screen points and layout rectangles, through a camera (null: world units
// are screen pixels, as on an overlay canvas). Screen points are pixels, origin lower-left.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Camera;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The point of the rectangle's plane under the screen point, in world space or in the
    // rectangle's own space; false when the plane is seen edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
};

}  // namespace platform
