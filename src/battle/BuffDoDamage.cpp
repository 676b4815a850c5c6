/*
 * Turns a share of one of the carrier's properties into damage to its enemy camp. The amount is
 * worked out once per trigger, before the first hit, so each enemy is dealt the same figure even
 * if a hit changes that property.
 */
#include "battle/BuffDoDamage.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void DoDamage::OnTrigger(Battlefield* battle, IUnit* unit, BuffData*) {
    if (battle == nullptr || unit == nullptr) return;
    // The product is taken in double and the cast drops the fraction: a property of 250 at dmgPer
    // 33 gives 82.5, so 82.
    const auto amount = static_cast<int32_t>(static_cast<double>(unit->GetProperty(propertyId)) *
                                             static_cast<double>(dmgPer) * 0.01);
    // One pointer of capture keeps the callback inside std::function's own storage.
    struct Hit {
        Battlefield* battle;
        IUnit* source;
        int32_t amount;
    } hit{battle, unit, amount};
    battle->ForeachUnits(Battlefield::ToEnemyCampType(unit->Camp()), [&hit](IUnit* enemy) {
        hit.battle->Damage(hit.source, enemy, hit.amount, DamageSource::Buff);
    });
}

void DoDamage::Fields(BehaviourReader& reader) {
    reader.Field("propertyId", propertyId);
    reader.Field("dmgPer", dmgPer);
}

}  // namespace Battle::Buff
