// The buff effect "Buff.UpgradeSkillLevel": triggered while a skill is being added (at NewSkill),
// it raises the level the skill will arrive at by upgradeLevel.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class UpgradeSkillLevel : public BehaviourKind<UpgradeSkillLevel, IBuffEffect> {
public:
    int32_t upgradeLevel = 1;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
