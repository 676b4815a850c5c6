// A backdrop layer that scrolls its texture in place: on a node with a RawImage, each frame
// (LateUpdate, scaled time) it shifts the raw image's uv offset by direction x speed x world
// speed x frame time, kept in [0, 1) on each axis. The raw image repeats its texture across the
// uv rectangle, so the picture scrolls without an edge. Without a RawImage on its node it warns
// once, when enabled, and does nothing.
//
// The world speed is that of the nearest WorldSpeedController above it (WorldSpeedLink.h).
#pragma once

#include "platform/backdrop/WorldSpeedLink.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class RawImage;

class ScrollingTextureLayer : public Behaviour {
public:
    // Texture repeats per second per unit of world speed.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // The way the texture moves; (1, 0) moves the picture to the left.
    Vector2 Direction() const { return _direction; }
    void SetDirection(Vector2 direction) { _direction = direction; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _speed = 0.1f;
    Vector2 _direction{1.0f, 0.0f};
    WorldSpeedLink _world;
    WeakRef<RawImage> _image;
};

}  // namespace platform
