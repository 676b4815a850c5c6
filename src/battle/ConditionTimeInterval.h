// The condition "Condition.TimeInterval": at least `interval` seconds of game time have passed
// since its last true answer, which it then records. The last pass starts at 0, so the first comes
// once game time reaches `interval`.
//
// Game time here is the frame loop's (platform::Time::GameTime), not the engine's BattleClock,
// which runs one second ahead only so that a last use of 0 means "ready".
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Conditions {

class TimeInterval : public BehaviourKind<TimeInterval, ICondition> {
public:
    int32_t interval = 0;
    float lastTriggerGameTime = 0.0f;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Conditions
