/*
 * Spaces out passes by game time: a true answer restarts the wait, a false one changes nothing.
 * With interval 5, a pass at 7 allows the next from 12 on.
 */
#include "battle/ConditionTimeInterval.h"

#include "battle/BehaviourReader.h"
#include "platform/scene/Time.h"

namespace Battle::Conditions {

bool TimeInterval::GetResult(Battlefield*, IUnit*) {
    const double now = platform::Time::GameTime();
    if (now - lastTriggerGameTime < interval) return false;
    lastTriggerGameTime = static_cast<float>(now);
    return true;
}

void TimeInterval::Fields(BehaviourReader& reader) {
    reader.Field("interval", interval);
    reader.Field("lastTriggerGameTime", lastTriggerGameTime);
}

}  // namespace Battle::Conditions
