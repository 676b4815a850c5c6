/*
 * Arms a one-attack buff on use and acts when that buff triggers. OnUsed stores the skill and
 * OnTrigger reads its argument then, which is why Reads declares a later read.
 */
#include "battle/SkillAttackFrozenEffect.h"

#include "battle/Battlefield.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/SkillOwnedEffect.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"

namespace Battle::Skill::Effect {

void AttackFrozenEffect::OnUsed(ISkillReleaser*, IUnit* target, ::SkillData* data) {
    if (target == nullptr || data == nullptr || target->BuffGroup() == nullptr)
        return;
    const std::string name = data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string();
    std::shared_ptr<BuffData> buff = BuffGroup::Create(data->Id(), name, target, BuffSource::Skill);
    BuffConfigData* config = buff->ConfigLogic();
    config->triggerTiming = EventType::Attack;
    config->removeTiming = EventType::Attack;
    // Timings and effect are filled in before AddBuff, so the group receives a complete buff.
    config->effects.push_back(SkillOwnedEffect(this, data));
    skillData = data->weak_from_this();
    target->BuffGroup()->AddBuff(buff);
}

void AttackFrozenEffect::OnTrigger(Battlefield* battle, IUnit* unit, BuffData*) {
    // The lock keeps the record alive during the trigger; if it is gone, nothing is added.
    const std::shared_ptr<::SkillData> skill = skillData.lock();
    if (battle == nullptr || unit == nullptr || !skill)
        return;
    // Adds to what is already there: argument 50 at ATTACK 101 gives 50.5, rounded up to 51.
    battle->DamageInfo().additional += unit->CalcDamage(skill->GetArg());
    battle->AttackInfo().isFrozen = true;
}

void AttackFrozenEffect::Reads(SkillReads& reads) const {
    reads.Later();
}

}  // namespace Battle::Skill::Effect
