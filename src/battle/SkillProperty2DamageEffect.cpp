/*
 * Converts part of a target's property into group damage and takes that part away. The amount is
 * worked out once, before any damage, so nothing the damage does to the property alters the loss.
 */
#include "battle/SkillProperty2DamageEffect.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void Property2DamageEffect::OnUsed(ISkillReleaser*, IUnit* target, SkillData* data) {
    if (target == nullptr || data == nullptr)
        return;
    // Double precision, so that round percents of round values stay round.
    const double amount =
        data->GetArg() * 0.01 * static_cast<double>(target->GetProperty(propertyId));
    // 15 percent of 90 is 13.5; at level 2 the damage is floor(13.5 x 3) = 40, while the property
    // loses 13.5.
    const auto damage = static_cast<int32_t>(std::floor(amount * (data->Level() + 1)));
    // Outside a battle no damage is dealt, yet the property is still reduced.
    if (Battlefield* battle = target->Battle()) {
        battle->Damage(target, dmgType, damage, DamageSource::Skill);
    }
    target->ReduceProperty(propertyId, static_cast<float>(amount));
}

void Property2DamageEffect::Fields(BehaviourReader& reader) {
    reader.Field("propertyId", propertyId);
    reader.Field("dmgType", dmgType);
}

void Property2DamageEffect::Reads(SkillReads& reads) const {
    reads.Always();
}

}  // namespace Battle::Skill::Effect
