// The condition "Condition.EnemyAbnormalState": the unit examined is under an abnormal state. With
// the default unitSource 1 that unit is the carrier itself, despite the name; with any other value
// it is the current damage record's damaged unit (false without one).
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Conditions {

class EnemyAbnormalState : public BehaviourKind<EnemyAbnormalState, ICondition> {
public:
    int32_t unitSource = 1;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Conditions
