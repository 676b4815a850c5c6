/*
 * Rolls the chance anew for each target the effect is used on, then passes one signed amount to
 * AddProperty; a null target is skipped before the roll.
 */
#include "battle/SkillChangePropertyEffect.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"
#include "data/Common.h"

namespace Battle::Skill::Effect {

void ChangePropertyEffect::OnUsed(ISkillReleaser*, IUnit* target, SkillData*) {
    if (target == nullptr)
        return;
    // With propertyValue 15 and doubleRate 2, a hit adds 30, a miss 15.
    const int32_t times = Common::IsRandomRangePer(doublePer) ? doubleRate : 1;
    target->AddProperty(propertyId, static_cast<float>(times * propertyValue));
}

void ChangePropertyEffect::Fields(BehaviourReader& reader) {
    reader.Field("propertyId", propertyId);
    reader.Field("propertyValue", propertyValue);
    reader.Field("doublePer", doublePer);
    reader.Field("doubleRate", doubleRate);
}

}  // namespace Battle::Skill::Effect
