/*
 * Picks either the carrier or the damaged unit of the current record, then asks it for its
 * abnormal state. Only the second choice needs a battlefield.
 */
#include "battle/ConditionEnemyAbnormalState.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Conditions {

bool EnemyAbnormalState::GetResult(Battlefield* battle, IUnit* unit) {
    const IUnit* examined = unit;
    if (unitSource != 1) examined = battle != nullptr ? battle->DamageInfo().DmgUnit : nullptr;
    return examined != nullptr && examined->IsAbnormal();
}

void EnemyAbnormalState::Fields(BehaviourReader& reader) {
    reader.Field("unitSource", unitSource);
}

}  // namespace Battle::Conditions
