// The skill effect "Skill.AddCustomBuff": adds to the target a buff made from a copy of its inline
// buff configuration, with the skill's id as buff id and its name as buff name, source Skill, with
// no check for an equal buff. With isResetDurationFormSkillData the buff lasts the next argument in
// seconds instead of the configuration's duration.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/BuffConfigData.h"
#include "battle/ISkillEffect.h"

namespace Battle::Skill::Effect {

class AddCustomBuff : public BehaviourKind<AddCustomBuff, ISkillEffect> {
public:
    // Read as a buff asset is, without a kind of its own.
    BuffConfigData config;
    bool isResetDurationFormSkillData = false;

    void OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};

}  // namespace Battle::Skill::Effect
