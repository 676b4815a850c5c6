// The buff effect "Buff.ToxinEffect", the poison tick. At each trigger: a buff without layers
// leaves; otherwise the carrier takes poison damage for its layers, every third tick costs one
// layer, and the buff leaves once none is left. The buff shows "Poison" while entered. The tick
// count lives in the buff's own clone.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class ToxinEffect : public BehaviourKind<ToxinEffect, IBuffEffect> {
public:
    int32_t count = 0;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
