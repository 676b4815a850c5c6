// The buff effect "Buff.FireEffect" (the state Burn, 12001): the "Fire" visual while entered, and
// nothing else: burning deals no damage of its own.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class FireEffect : public BehaviourKind<FireEffect, IBuffEffect> {
public:
    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
};

}  // namespace Battle::Buff
