// The buff effect "Buff.ReBloodEffect": at each trigger the carrier heals by value, or with isPer
// by value per cent of its HP_MAX.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class ReBloodEffect : public BehaviourKind<ReBloodEffect, IBuffEffect> {
public:
    int32_t value = 0;
    bool isPer = false;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
