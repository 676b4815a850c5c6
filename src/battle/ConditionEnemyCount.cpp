/*
 * Compares the size of the camp opposing the carrier with a configured number; more units than
 * count fail just as fewer do.
 */
#include "battle/ConditionEnemyCount.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Condition {

bool EnemyCount::GetResult(Battlefield* battle, IUnit* unit) {
    if (battle == nullptr || unit == nullptr) return false;
    return battle->GetEnemiesCount(unit->Camp()) == count;
}

void EnemyCount::Fields(BehaviourReader& reader) { reader.Field("count", count); }

}  // namespace Battle::Condition
