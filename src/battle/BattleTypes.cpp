#include "battle/BattleTypes.h"

#include "battle/AbnormalStateDamage.h"
#include "battle/AbnormalStateReBloodSkillUsed.h"
#include "battle/AgainUseSkill.h"
#include "battle/BuffPropertyEffect.h"
#include "battle/BuffReBloodEffect.h"
#include "battle/BuffToxinEffect.h"
#include "battle/BuffUpgradeSkillLevel.h"
#include "battle/ConditionEnemyCount.h"
#include "battle/HpPerDamage.h"
#include "battle/SkillAbnormalStateEffect.h"
#include "battle/SkillAttackEffect.h"
#include "battle/SkillDamageEffect.h"
#include "battle/TransformAbnormalState.h"
#include "battle/UnitFilter.h"

void RegisterBattleTypes(BehaviourKinds::Table& kinds) {
    // Skill effects.
    kinds.Add<Battle::Skill::Effect::AbnormalStateEffect>("Skill.AbnormalStateEffect");
    kinds.Add<Battle::Skill::Effect::AttackEffect>("Skill.AttackEffect");
    kinds.Add<Battle::Skill::Effect::DamageEffect>("Skill.DamageEffect");
    // Buff effects.
    kinds.Add<Battle::Buff::PropertyEffect>("Buff.PropertyEffect");
    kinds.Add<Battle::Buff::ReBloodEffect>("Buff.ReBloodEffect");
    kinds.Add<Battle::Buff::ToxinEffect>("Buff.ToxinEffect");
    kinds.Add<Battle::Buff::UpgradeSkillLevel>("Buff.UpgradeSkillLevel");
    // Conditions.
    kinds.Add<Battle::Condition::EnemyCount>("Condition.EnemyCount");
    // Skill hooks.
    kinds.Add<AbnormalStateDamage>("Hook.AbnormalStateDamage");
    kinds.Add<HpPerDamage>("Hook.HpPerDamage");
    kinds.Add<AbnormalStateReBloodSkillUsed>("Hook.AbnormalStateReBloodSkillUsed");
    kinds.Add<AgainUseSkill>("Hook.AgainUseSkill");
    kinds.Add<TransformAbnormalState>("Hook.TransformAbnormalState");
    kinds.Add<UnitFilter>("Hook.UnitFilter");
}
