/*
 * Moves the speed once per frame by the acceleration, within the two bounds.
 */
#include "platform/backdrop/WorldSpeedController.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Time.h"

namespace platform {

void WorldSpeedController::Update() {
    _speed = std::max(_speed, _minSpeed);
    // At minSpeed itself acceleration has no effect, so a halted world needs a new speed from
    // SetSpeed. Passing this test also proves minSpeed < maxSpeed, which std::clamp relies on.
    if (_speed > _minSpeed && _speed < _maxSpeed) {
        _speed = std::clamp(_speed + _acceleration * Time::DeltaTime(), _minSpeed, _maxSpeed);
    }
}

void WorldSpeedController::VisitFields(FieldVisitor& v) {
    v.Field("speed", _speed);
    v.Field("acceleration", _acceleration);
    v.Field("minSpeed", _minSpeed);
    v.Field("maxSpeed", _maxSpeed);
}

}  // namespace platform
