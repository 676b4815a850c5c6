/*
 * Passes a fixed 20 to the target's ReBloodPer; a null target is skipped.
 */
#include "battle/SkillHealEffect.h"

#include "battle/IUnit.h"

namespace Battle::Skill::Effect {

void HealEffect::OnUsed(ISkillReleaser*, IUnit* target, SkillData*) {
    if (target != nullptr)
        target->ReBloodPer(20.0f);
}

}  // namespace Battle::Skill::Effect
