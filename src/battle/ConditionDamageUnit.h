// The condition "Condition.DamageUnit": the current damage record has a source unit and its
// MeleeType is `meleeType` (1 melee, 2 ranged, 0 without a monster record).
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Conditions {

class DamageUnit : public BehaviourKind<DamageUnit, ICondition> {
public:
    int32_t meleeType = 0;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Conditions
