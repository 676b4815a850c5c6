// The skill effect "Skill.AbnormalStateEffect": gives the target an abnormal state with `layer`
// layers. With a `time` above 0 the state has no time limit and no argument is read; otherwise its
// duration is the next argument.
#pragma once

#include <cstdint>

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISkillEffect.h"

namespace Battle::Skill::Effect {

class AbnormalStateEffect : public BehaviourKind<AbnormalStateEffect, ISkillEffect> {
public:
    AbnormalStateType type{};
    int32_t time = 0;
    int32_t layer = 0;

    void OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};

}  // namespace Battle::Skill::Effect
