/*
 * Answers the battlefield's current damage record with one ReflectDamage call from the carrier to
 * the record's source, leaving the record itself unwritten here.
 */
#include "battle/BuffBacklight.h"

#include "battle/Battlefield.h"

namespace Battle::Buff {

void Backlight::OnTrigger(Battlefield* battle, IUnit* unit, BuffData*) {
    if (battle == nullptr || unit == nullptr) return;
    const ::DamageInfo& record = battle->DamageInfo();
    if (record.isReflection || record.SourceUnit == nullptr) return;
    battle->ReflectDamage(unit, record.SourceUnit, record.Damage, record.Source);
}

}  // namespace Battle::Buff
