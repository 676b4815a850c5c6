// The buff effect "Buff.AttackEffect": at each trigger it rewrites the current attack record: the
// damage type and the target side unless they are Default, attackCount more passes, and the damage
// percent. It counts only for a buff that triggers at AttackBefore, the one event raised after the
// record is filled and before the targets are chosen.
#pragma once

#include <cstdint>

#include "battle/AttackDamageType.h"
#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/SelectTargetType.h"

namespace Battle::Buff {

class AttackEffect : public BehaviourKind<AttackEffect, IBuffEffect> {
public:
    int32_t attackCount = 0;
    AttackDamageType attackDamageType = AttackDamageType::Single;
    SelectTargetType selectTargetType = SelectTargetType::Default;
    int32_t dmgPer = 100;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
