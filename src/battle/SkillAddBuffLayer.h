// The skill effect "Skill.AddBuffLayer": gives the target the state stateType without a time limit
// of its own, with max(min, the target's current layers of it x rate) more layers; reads no
// argument.
#pragma once

#include <cstdint>

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISkillEffect.h"

namespace Battle::Skill::Effect {

class AddBuffLayer : public BehaviourKind<AddBuffLayer, ISkillEffect> {
public:
    AbnormalStateType stateType{};
    int32_t rate = 0;
    int32_t min = 1;

    void OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};

}  // namespace Battle::Skill::Effect
