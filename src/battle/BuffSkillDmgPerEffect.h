// The buff effect "Buff.SkillDmgPerEffect": while entered, the carrier's skills of `quality` deal
// `per` more (IUnit::AddSkillDmgPer); the remove takes it off again.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class SkillDmgPerEffect : public BehaviourKind<SkillDmgPerEffect, IBuffEffect> {
public:
    int32_t quality = 0;
    int32_t per = 0;

    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
