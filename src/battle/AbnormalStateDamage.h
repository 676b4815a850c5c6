// The damage hook "Hook.AbnormalStateDamage": against a unit under stateType the damage becomes
// floor(next argument x damage); against any other unit it stays, and no argument is read.
#pragma once

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISkillDamage.h"

class AbnormalStateDamage : public BehaviourKind<AbnormalStateDamage, ISkillDamage> {
public:
    AbnormalStateType stateType{};

    void OnDamage(SkillData* data, IUnit* damaged, int32_t& damage) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};
