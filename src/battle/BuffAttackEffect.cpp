/*
 * Edits the battlefield's current attack record in place, with values that the reader fills by
 * key.
 */
#include "battle/BuffAttackEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"

namespace Battle::Buff {

void AttackEffect::OnTrigger(Battlefield* battle, IUnit*, BuffData*) {
    if (battle == nullptr) return;
    ::AttackInfo& record = battle->AttackInfo();
    if (attackDamageType != AttackDamageType::Default) record.attackDamageType = attackDamageType;
    if (selectTargetType != SelectTargetType::Default) record.targetType = selectTargetType;
    // Passes add up when several such effects trigger on one record, while the percent is
    // overwritten: 150 followed by 100 leaves 100.
    record.attackCount += attackCount;
    record.dmgPer = dmgPer;
}

void AttackEffect::Fields(BehaviourReader& reader) {
    reader.Field("attackCount", attackCount);
    reader.Field("attackDamageType", attackDamageType);
    reader.Field("selectTargetType", selectTargetType);
    reader.Field("dmgPer", dmgPer);
}

}  // namespace Battle::Buff
