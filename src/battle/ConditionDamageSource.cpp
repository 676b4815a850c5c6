/*
 * Tests the battlefield's current damage record against a configured source and, for skill damage,
 * a quality. The quality comes from the skill releaser, not from the record, as the record holds
 * no skill.
 */
#include "battle/ConditionDamageSource.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/SkillData.h"
#include "config/CfgSkill.h"

namespace Battle::Conditions {

bool DamageSource::GetResult(Battlefield* battle, IUnit*) {
    if (battle == nullptr) return false;
    const ::DamageInfo& record = battle->DamageInfo();
    // The battlefield's record exists from the start; before the first damage it names no unit.
    if (record.DmgUnit == nullptr || record.Source != source) return false;
    // The quality counts only for Skill damage, and -1 accepts every quality.
    if (source != ::DamageSource::Skill || skillQuality == -1) return true;
    const ::SkillData* skill = battle->SkillReleaser().SkillData();
    return skill != nullptr && skill->CfgSkill() != nullptr &&
           skill->CfgSkill()->quality == skillQuality;
}

void DamageSource::Fields(BehaviourReader& reader) {
    reader.Field("source", source);
    reader.Field("skillQuality", skillQuality);
}

}  // namespace Battle::Conditions
