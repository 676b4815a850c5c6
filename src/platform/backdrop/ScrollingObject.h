// A piece of scenery that moves with the world: each frame (LateUpdate, scaled time) its local
// position moves by direction x speed x world speed x frame time. The world speed is that of the
// nearest WorldSpeedController above it, looked up again after each enabling (WorldSpeedLink.h),
// so a pooled piece that is moved under another scene finds that scene's.
//
// Nothing else about it changes: whoever owns the node activates it, deactivates it and puts it
// back where it starts.
#pragma once

#include "platform/backdrop/WorldSpeedLink.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class ScrollingObject : public Behaviour {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vector3 Direction() const { return _direction; }
    void SetDirection(Vector3 direction) { _direction = direction; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _speed = 1.0f;
    Vector3 _direction{-1.0f, 0.0f, 0.0f};
    WorldSpeedLink _world;
};

}  // namespace platform
