/*
 * Heals the carrier through one of two calls: a value of 20 asks for 20 per cent when isPer is
 * set, and for 20 points otherwise.
 */
#include "battle/BuffReBloodEffect.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void ReBloodEffect::OnTrigger(Battlefield*, IUnit* unit, BuffData*) {
    if (unit == nullptr) return;
    if (isPer) {
        unit->ReBloodPer(static_cast<float>(value));
    } else {
        unit->ReBlood(static_cast<float>(value));
    }
}

void ReBloodEffect::Fields(BehaviourReader& reader) {
    reader.Field("value", value);
    reader.Field("isPer", isPer);
}

}  // namespace Battle::Buff
