/*
 * Compares the melee type of the unit that dealt the current damage with the configured one.
 * Damage without a source unit, such as poison, never matches.
 */
#include "battle/ConditionDamageUnit.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Conditions {

bool DamageUnit::GetResult(Battlefield* battle, IUnit*) {
    if (battle == nullptr) return false;
    const IUnit* source = battle->DamageInfo().SourceUnit;
    return source != nullptr && source->MeleeType() == meleeType;
}

void DamageUnit::Fields(BehaviourReader& reader) { reader.Field("meleeType", meleeType); }

}  // namespace Battle::Conditions
