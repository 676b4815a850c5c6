// The damage hook "Hook.HpPerDamage": the damage becomes floor(next argument x 0.01 x the damaged
// unit's current HP).
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/ISkillDamage.h"

class HpPerDamage : public BehaviourKind<HpPerDamage, ISkillDamage> {
public:
    void OnDamage(SkillData* data, IUnit* damaged, int32_t& damage) override;
    void Reads(SkillReads& reads) const override;
};
