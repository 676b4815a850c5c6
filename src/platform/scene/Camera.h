// A camera: an orthographic view of the world along its forward axis (its own +z), covering the
// whole screen. orthographicSize is half the view's height in world units; the width follows
// the screen's aspect. (The game's cameras are all orthographic; there is no perspective view.)
//
// Screen points are in pixels with the origin at the screen's lower-left corner; a screen point's
// z is the distance in front of the camera.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Ray.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Camera : public Behaviour {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float v) { _orthographicSize = v; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float v) { _nearClipPlane = v; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float v) { _farClipPlane = v; }
    // Cameras draw in increasing depth.
    float Depth() const { return _depth; }
    void SetDepth(float v) { _depth = v; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }

    float Aspect() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    Vector3 Forward() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // WorldToScreenPoint with the camera's placement and the screen read once: for the many
    // points of one pass over the scene in which neither moves. Gives the very same values.
    struct ScreenMapping {
        Vector3 position;
        Quaternion inverseRotation;
        float unitsPerPixel = 0.0f;
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
        Vector3 Map(Vector3 world) const;
    };
    ScreenMapping WorldToScreenMapping() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane along the forward axis.
    Ray ScreenPointToRay(Vector2 screen) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    Color _backgroundColor = Color::Black();
};

}  // namespace platform
