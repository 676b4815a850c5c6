// The condition "Condition.EnemyCount": the carrier's enemy camp holds exactly `count` units, dead
// units still in the camp included.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Condition {

class EnemyCount : public BehaviourKind<EnemyCount, ICondition> {
public:
    int32_t count = 0;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Condition
