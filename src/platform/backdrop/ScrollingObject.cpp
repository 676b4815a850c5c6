/*
 * Shifts its node's local position each frame by a step taken from the world speed, through a
 * controller link that OnEnable clears and LateUpdate fills.
 */
#include "platform/backdrop/ScrollingObject.h"

#include "platform/backdrop/WorldSpeedController.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

void ScrollingObject::OnEnable() {
    _world.Reset();
}

void ScrollingObject::LateUpdate() {
    WorldSpeedController* world = _world.Get(GetGameObject(), "scenery");
    if (world == nullptr)
        return;
    // Direction is not normalised, so its length scales the movement too: speed 2, world speed 3
    // and a frame of 0.5 seconds give a step of 3 times direction.
    const float step = _speed * world->Speed() * Time::DeltaTime();
    if (step == 0.0f)
        return;
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + _direction * step);
}

void ScrollingObject::VisitFields(FieldVisitor& v) {
    v.Field("speed", _speed);
    v.Field("direction", _direction);
}

}  // namespace platform
