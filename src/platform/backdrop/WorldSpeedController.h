// The speed at which a scene's world scrolls past, one controller per scene, on the scene's
// root node; every layer, scenery piece and spawner below it reads the nearest one above it.
//
// Each frame (its Update, in scaled time) the speed is first raised to at least minSpeed; then,
// while it lies strictly between minSpeed and maxSpeed, it changes by acceleration x frame time,
// and that change stops at the bound it reaches, so a slowing world halts at minSpeed instead of
// running backwards for a frame and a speeding world does not run past maxSpeed. A speed set
// above maxSpeed is kept: only acceleration is bounded by it.
//
// The game sets the speed and the acceleration; minSpeed and maxSpeed are scene data. Whatever
// moves with the world does so in LateUpdate, so it always sees this frame's speed.
#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

class WorldSpeedController : public Behaviour {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Per second.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float MinSpeed() const { return _minSpeed; }
    void SetMinSpeed(float speed) { _minSpeed = speed; }
    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    float _speed = 0.0f;
    float _acceleration = 0.0f;
    float _minSpeed = 0.0f;
    float _maxSpeed = 10.0f;
};

}  // namespace platform
