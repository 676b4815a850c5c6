/*
 * Adds this effect's configured bonuses to the battlefield's current damage record, on top of what
 * is already there, so several effects on one damage accumulate.
 */
#include "battle/BuffDamageEffect.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void DamageEffect::OnTrigger(Battlefield* battle, IUnit* unit, BuffData*) {
    if (battle == nullptr || unit == nullptr) return;
    ::DamageInfo& record = battle->DamageInfo();
    if (additionalPropertyPer > 0) {
        // Worked out in double, so the product cannot overflow int32_t: a property of 250 at 15
        // percent is 37.5 and adds 37.
        const auto property = static_cast<double>(unit->GetProperty(additionalPropertyId));
        const double flat = std::floor(property * additionalPropertyPer * 0.01);
        if (flat > 0.0) record.additional += static_cast<int32_t>(flat);
    }
    if (additionalPer > 0) record.additionalPer += additionalPer;
    if (recoveryBloodPer > 0) record.recoveryBloodPer += recoveryBloodPer;
    if (finalPer > 0) record.finalPer += finalPer;
    if (reductionPer > 0) {
        int32_t reduction = reductionPer;
        // A reduction of 10 against 3 enemies adds 30, and without enemies 0. The flag is true by
        // default, so an asset that wants a fixed reduction must set it to false.
        if (isEnemyCount) reduction *= battle->GetEnemiesCount(unit->Camp());
        record.reduction += reduction;
    }
    // The flags are only ever raised here; false leaves a flag set by another effect standing.
    if (isImmune) record.isImmune = true;
    if (isDodge) record.isDodge = true;
}

void DamageEffect::Fields(BehaviourReader& reader) {
    reader.Field("additionalPropertyId", additionalPropertyId);
    reader.Field("additionalPropertyPer", additionalPropertyPer);
    reader.Field("additionalPer", additionalPer);
    reader.Field("recoveryBloodPer", recoveryBloodPer);
    reader.Field("finalPer", finalPer);
    reader.Field("reductionPer", reductionPer);
    reader.Field("isEnemyCount", isEnemyCount);
    reader.Field("isImmune", isImmune);
    reader.Field("isDodge", isDodge);
}

}  // namespace Battle::Buff
