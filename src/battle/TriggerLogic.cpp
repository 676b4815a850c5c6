/*
 * Works out the amounts behind a rule's property changes and healing. Both read the unit's live
 * state at the call, and a missing unit gives 0 wherever one is needed.
 */
#include "battle/TriggerLogic.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"

float TriggerLogic::Property::GetValue(const IUnit* unit) const {
    if (!isPer)
        return value;
    if (unit == nullptr)
        return 0.0f;
    // With perId 0, value 20 on an id property of 150 gives 150 * 0.01 * 20 = 30.
    const Battle::PropertyId base = static_cast<int32_t>(perId) == 0 ? id : perId;
    return unit->GetProperty(base) * 0.01f * value;
}

float TriggerLogic::ReBlood::GetValue(IUnit* unit) const {
    if (unit == nullptr)
        return 0.0f;
    float base = 0.0f;
    if (valueSource == 2) {
        if (Battlefield* battle = unit->Battle()) {
            base = static_cast<float>(battle->DamageInfo().Damage);
        }
    } else if (valueSource == 1) {
        base = unit->GetProperty(Battle::PropertyId::HP_MAX);
    }
    // The default rounding mode rounds a half to the even neighbour.
    return std::nearbyint(base * static_cast<float>(per) * 0.01f);
}
