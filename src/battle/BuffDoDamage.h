// The buff effect "Buff.DoDamage": at each trigger, dmgPer % of the carrier's propertyId, truncated
// toward zero, goes from the carrier to every unit of its enemy camp, one after the other, as Buff
// damage.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/PropertyId.h"

namespace Battle::Buff {

class DoDamage : public BehaviourKind<DoDamage, IBuffEffect> {
public:
    PropertyId propertyId{};
    float dmgPer = 0.0f;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
