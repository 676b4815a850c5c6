// A backdrop layer made of one picture that tiles with a copy of itself. It sits on a container
// node whose first child is the tile (an Image or a RawImage, or any UI node); when it starts it
// copies the tile beside it as the container's second child (a container that already has a
// second child, such as a copy of a started layer, keeps that one as the copy).
//
// Each frame (LateUpdate, scaled time) both tiles move by direction x speed x world speed x
// frame time from where the tile stood at the start. Once the tile has moved a whole tile length
// (its rectangle's size times its scale) it steps back by that length, and the copy always
// stands one length behind it, on the side it moves away from, so the pair covers the tile's
// span without a seam. Tiling follows the axes: a layer is meant to move along x or along y.
//
// The world speed is that of the nearest WorldSpeedController above it (WorldSpeedLink.h). A
// layer whose first child has no layout rectangle, or that has no child, warns once and does
// nothing.
#pragma once

#include "platform/backdrop/WorldSpeedLink.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;

class ScrollingImageLayer : public Behaviour {
public:
    // Units per second per unit of world speed.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vector2 Direction() const { return _direction; }
    void SetDirection(Vector2 direction) { _direction = direction; }

    // The moving pair, null before the layer started (or when it cannot scroll).
    GameObject* Tile() const { return _tile.Get(); }
    GameObject* Copy() const { return _copy.Get(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Place();

    float _speed = 1.0f;
    Vector2 _direction{-1.0f, 0.0f};
    WorldSpeedLink _world;
    WeakRef<GameObject> _tile;
    WeakRef<GameObject> _copy;
    Vector2 _start{0.0f, 0.0f};   // the tile's anchored position when the layer started
    Vector2 _offset{0.0f, 0.0f};  // how far the tile stands from there, within one length
};

}  // namespace platform
