/*
 * Reads the duration and leaves the stun itself to the unit, which also gets the skill's name, or
 * an empty one when the skill has no configuration row.
 */
#include "battle/SkillVertigoEffect.h"

#include "battle/AbnormalStateType.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"

namespace Battle::Skill::Effect {

void VertigoEffect::OnUsed(ISkillReleaser*, IUnit* target, SkillData* data) {
    if (target == nullptr || data == nullptr)
        return;
    const float seconds = data->GetArg();
    target->Vertigo(seconds, data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string());
}

void VertigoEffect::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(AbnormalStateType::Vertigo));
    reads.Always();
}

}  // namespace Battle::Skill::Effect
