// The buff effect "Buff.SilentEffect" (the state Silent, 12004): "Silent" shows and the carrier's
// attacks stop while entered; on remove the visual goes and its attacks resume, unless another
// stopping effect still holds them (see BuffViewReports). The engine itself refuses a silenced
// unit's slot skills.
//
// Kept as designed, not to be "corrected": silence stops normal attacks as well as skills.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class SilentEffect : public BehaviourKind<SilentEffect, IBuffEffect> {
public:
    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
};

}  // namespace Battle::Buff
