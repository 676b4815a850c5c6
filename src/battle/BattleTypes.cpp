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
#include "battle/SkillAddBuffEffect.h"
#include "battle/SkillAddBuffLayer.h"
#include "battle/SkillAddCustomBuff.h"
#include "battle/SkillAttackEffect.h"
#include "battle/SkillAttackFrozenEffect.h"
#include "battle/SkillChangePropertyEffect.h"
#include "battle/SkillDamage2Effect.h"
#include "battle/SkillDamageEffect.h"
#include "battle/SkillHealEffect.h"
#include "battle/SkillIceBlade.h"
#include "battle/SkillProperty2DamageEffect.h"
#include "battle/SkillRandomSkillUpgrade.h"
#include "battle/SkillRefreshSkills.h"
#include "battle/SkillShieldEffect.h"
#include "battle/SkillSilentEffect.h"
#include "battle/SkillTriggerBuffEffect.h"
#include "battle/SkillTriggerEventEffect.h"
#include "battle/SkillVertigoEffect.h"
#include "battle/TransformAbnormalState.h"
#include "battle/UnitFilter.h"

void RegisterBattleTypes(BehaviourKinds::Table& kinds) {
    // Skill effects.
    kinds.Add<Battle::Skill::Effect::AbnormalStateEffect>("Skill.AbnormalStateEffect");
    kinds.Add<Battle::Skill::Effect::AddBuffEffect>("Skill.AddBuffEffect");
    kinds.Add<Battle::Skill::Effect::AddBuffLayer>("Skill.AddBuffLayer");
    kinds.Add<Battle::Skill::Effect::AddCustomBuff>("Skill.AddCustomBuff");
    kinds.Add<Battle::Skill::Effect::AttackEffect>("Skill.AttackEffect");
    kinds.Add<Battle::Skill::Effect::AttackFrozenEffect>("Skill.AttackFrozenEffect");
    kinds.Add<Battle::Skill::Effect::ChangePropertyEffect>("Skill.ChangePropertyEffect");
    kinds.Add<Battle::Skill::Effect::Damage2Effect>("Skill.Damage2Effect");
    kinds.Add<Battle::Skill::Effect::DamageEffect>("Skill.DamageEffect");
    kinds.Add<Battle::Skill::Effect::HealEffect>("Skill.HealEffect");
    kinds.Add<Battle::Skill::Effect::IceBlade>("Skill.IceBlade");
    kinds.Add<Battle::Skill::Effect::Property2DamageEffect>("Skill.Property2DamageEffect");
    kinds.Add<Battle::Skill::Effect::RandomSkillUpgrade>("Skill.RandomSkillUpgrade");
    kinds.Add<Battle::Skill::Effect::RefreshSkills>("Skill.RefreshSkills");
    kinds.Add<Battle::Skill::Effect::ShieldEffect>("Skill.ShieldEffect");
    kinds.Add<Battle::Skill::Effect::SilentEffect>("Skill.SilentEffect");
    kinds.Add<Battle::Skill::Effect::TriggerBuffEffect>("Skill.TriggerBuffEffect");
    kinds.Add<Battle::Skill::Effect::TriggerEventEffect>("Skill.TriggerEventEffect");
    kinds.Add<Battle::Skill::Effect::VertigoEffect>("Skill.VertigoEffect");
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
