// The buff effect "Buff.WeakEffect" (the state Weak, 12006): on enter floor(ATTACK x attackPer %)
// is taken off the carrier's ATTACK and remembered in changedAttack, and "Weak" shows; on remove
// exactly that amount goes back, whatever ATTACK did meanwhile, and the visual goes.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class WeakEffect : public BehaviourKind<WeakEffect, IBuffEffect> {
public:
    int32_t attackPer = 0;
    // Run time: what the last enter took.
    int32_t changedAttack = 0;

    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
