// The buff effect "Buff.FrozenEffect" (the state Frozen, 12003): on enter the carrier's attack
// timer restarts, its attacks stop and "Frozen" shows; on remove the visual goes and its attacks
// resume, unless another stopping effect still holds them (see BuffViewReports). The engine itself
// refuses a frozen unit's attacks and slot skills. `time` is configured but read by nothing.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class FrozenEffect : public BehaviourKind<FrozenEffect, IBuffEffect> {
public:
    float time = 0.0f;

    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
