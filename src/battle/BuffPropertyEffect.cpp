/*
 * Adds value to the property on enter and takes the same field off on remove, so the two cancel
 * only while propertyId and value stay unchanged in between.
 */
#include "battle/BuffPropertyEffect.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void PropertyEffect::OnEnter(Battlefield*, IUnit* unit, BuffData*) {
    if (unit != nullptr) unit->AddProperty(propertyId, value);
}

void PropertyEffect::OnRemove(Battlefield*, IUnit* unit, BuffData*) {
    if (unit != nullptr) unit->ReduceProperty(propertyId, value);
}

void PropertyEffect::Fields(BehaviourReader& reader) {
    reader.Field("propertyId", propertyId);
    reader.Field("value", value);
}

}  // namespace Battle::Buff
