/*
 * Applies the silence through the battlefield, so it needs a releaser with a battle, and checks
 * this before it reads the argument: a use that stops early leaves the argument cursor where it
 * was.
 */
#include "battle/SkillSilentEffect.h"

#include "battle/Battlefield.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void SilentEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || target == nullptr ||
        data == nullptr) {
        return;
    }
    target->ResetSkillCd();
    releaser->Battle()->AddAbnormalState(AbnormalStateType::Silent, target, data->GetArg(), 0);
}

void SilentEffect::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(AbnormalStateType::Silent));
    reads.Always();
}

}  // namespace Battle::Skill::Effect
