// The buff effect "Buff.PropertyEffect": the carrier's property grows by value while the effect is
// entered, and loses it again when the effect ends.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/PropertyId.h"

namespace Battle::Buff {

class PropertyEffect : public BehaviourKind<PropertyEffect, IBuffEffect> {
public:
    PropertyId propertyId{};
    float value = 0.0f;

    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
