/*
 * Fills the behaviour kind table with the classes of this folder, one Add for each class and asset
 * name. The type given to Add and the string beside it are paired by hand, and the string is what
 * an asset names. The strings are grouped by a prefix, Skill, Buff, Condition or Hook, followed by
 * the class name without its namespace. A new kind needs both its include and its line.
 */
#include "battle/BattleTypes.h"

#include "battle/AbnormalStateDamage.h"
#include "battle/AbnormalStateReBloodSkillUsed.h"
#include "battle/AgainUseSkill.h"
#include "battle/BuffAddAbnormalEffect.h"
#include "battle/BuffAttackEffect.h"
#include "battle/BuffBacklight.h"
#include "battle/BuffDamageEffect.h"
#include "battle/BuffDoDamage.h"
#include "battle/BuffFireEffect.h"
#include "battle/BuffFrozenEffect.h"
#include "battle/BuffPropertyBindEffect.h"
#include "battle/BuffPropertyEffect.h"
#include "battle/BuffReBloodEffect.h"
#include "battle/BuffReplacementEffect.h"
#include "battle/BuffSilentEffect.h"
#include "battle/BuffSkillDmgPerEffect.h"
#include "battle/BuffToxinEffect.h"
#include "battle/BuffUpgradeSkillLevel.h"
#include "battle/BuffVertigoEffect.h"
#include "battle/BuffWeakEffect.h"
#include "battle/ConditionDamageSource.h"
#include "battle/ConditionDamageUnit.h"
#include "battle/ConditionEnemyAbnormalState.h"
#include "battle/ConditionEnemyCount.h"
#include "battle/ConditionIsShieldCondition.h"
#include "battle/ConditionRandomProbability.h"
#include "battle/ConditionTimeInterval.h"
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

// Swapping two strings still compiles, but assets would then get the wrong class, so check type
// and string together. A class can be renamed without touching its string, and assets that name it
// go on working.
void RegisterBattleTypes(BehaviourKinds::Table& kinds) {
    // Skill effects.
    kinds.Add<Battle::Skill::Effect::AbnormalStateEffect>("Skill.AbnormalStateEffect");
    // This, AddBuffLayer and AddCustomBuff are three separate kinds with near names; an asset has
    // to give the exact one.
    kinds.Add<Battle::Skill::Effect::AddBuffEffect>("Skill.AddBuffEffect");
    kinds.Add<Battle::Skill::Effect::AddBuffLayer>("Skill.AddBuffLayer");
    kinds.Add<Battle::Skill::Effect::AddCustomBuff>("Skill.AddCustomBuff");
    // AttackEffect, DamageEffect, SilentEffect and VertigoEffect exist both here and in
    // Battle::Buff. The prefix keeps the two apart: Skill.AttackEffect and Buff.AttackEffect are
    // different keys.
    kinds.Add<Battle::Skill::Effect::AttackEffect>("Skill.AttackEffect");
    kinds.Add<Battle::Skill::Effect::AttackFrozenEffect>("Skill.AttackFrozenEffect");
    kinds.Add<Battle::Skill::Effect::ChangePropertyEffect>("Skill.ChangePropertyEffect");
    // The 2 is part of the class name and of the key, so this entry does not stand in for
    // DamageEffect below.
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
    kinds.Add<Battle::Buff::AddAbnormalEffect>("Buff.AddAbnormalEffect");
    kinds.Add<Battle::Buff::AttackEffect>("Buff.AttackEffect");
    // No Effect ending, as the class has none; the same holds for DoDamage and UpgradeSkillLevel.
    kinds.Add<Battle::Buff::Backlight>("Buff.Backlight");
    kinds.Add<Battle::Buff::DamageEffect>("Buff.DamageEffect");
    kinds.Add<Battle::Buff::DoDamage>("Buff.DoDamage");
    kinds.Add<Battle::Buff::FireEffect>("Buff.FireEffect");
    // Kinds are keyed by text, not by the numbers of AbnormalStateType, even where a class shares
    // a state's name, as here with Frozen.
    kinds.Add<Battle::Buff::FrozenEffect>("Buff.FrozenEffect");
    kinds.Add<Battle::Buff::PropertyBindEffect>("Buff.PropertyBindEffect");
    kinds.Add<Battle::Buff::PropertyEffect>("Buff.PropertyEffect");
    kinds.Add<Battle::Buff::ReBloodEffect>("Buff.ReBloodEffect");
    kinds.Add<Battle::Buff::ReplacementEffect>("Buff.ReplacementEffect");
    kinds.Add<Battle::Buff::SilentEffect>("Buff.SilentEffect");
    kinds.Add<Battle::Buff::SkillDmgPerEffect>("Buff.SkillDmgPerEffect");
    kinds.Add<Battle::Buff::ToxinEffect>("Buff.ToxinEffect");
    kinds.Add<Battle::Buff::UpgradeSkillLevel>("Buff.UpgradeSkillLevel");
    kinds.Add<Battle::Buff::VertigoEffect>("Buff.VertigoEffect");
    kinds.Add<Battle::Buff::WeakEffect>("Buff.WeakEffect");
    // Conditions.
    kinds.Add<Battle::Condition::EnemyCount>("Condition.EnemyCount");
    kinds.Add<Battle::Condition::RandomProbability>("Condition.RandomProbability");
    // From here the namespace is Conditions, not Condition, but the prefix in the string stays
    // singular for both.
    kinds.Add<Battle::Conditions::DamageSource>("Condition.DamageSource");
    kinds.Add<Battle::Conditions::DamageUnit>("Condition.DamageUnit");
    kinds.Add<Battle::Conditions::EnemyAbnormalState>("Condition.EnemyAbnormalState");
    // The class name already ends in Condition, so the word stands twice in the key.
    kinds.Add<Battle::Conditions::IsShieldCondition>("Condition.IsShieldCondition");
    kinds.Add<Battle::Conditions::TimeInterval>("Condition.TimeInterval");
    // Skill hooks.
    kinds.Add<AbnormalStateDamage>("Hook.AbnormalStateDamage");
    // The hook classes lie outside the Battle namespaces, and Hook appears only in the string.
    kinds.Add<HpPerDamage>("Hook.HpPerDamage");
    kinds.Add<AbnormalStateReBloodSkillUsed>("Hook.AbnormalStateReBloodSkillUsed");
    kinds.Add<AgainUseSkill>("Hook.AgainUseSkill");
    kinds.Add<TransformAbnormalState>("Hook.TransformAbnormalState");
    kinds.Add<UnitFilter>("Hook.UnitFilter");
}
