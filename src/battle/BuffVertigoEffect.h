// The buff effect "Buff.VertigoEffect" (the state Vertigo, 12005): on enter every slot skill of the
// carrier starts its full cooldown, its attack timer restarts, the line
// "眩晕 name- {carrier}  time- {configured duration}" is logged, "Vertigo" shows and its attacks
// stop; on remove "眩晕结束 name- {carrier}" is logged, the visual goes and its attacks resume,
// unless another stopping effect still holds them (see BuffViewReports).
//
// Kept as designed, not to be "corrected": the stun restarts every cooldown when it begins, but
// the engine does not refuse a stunned unit's slot skills, so a skill that comes ready during the
// stun may still be used.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class VertigoEffect : public BehaviourKind<VertigoEffect, IBuffEffect> {
public:
    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) override;
};

}  // namespace Battle::Buff
