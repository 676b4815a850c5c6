// The buff effect "Buff.ReplacementEffect" (the state Replacement, 12007): at each trigger the
// current damage is dodged and the buff loses one layer; at 0 layers or below it leaves its
// carrier.
//
// Kept as designed, not to be "corrected": like every damage-record effect it acts only on damages
// that raise the damage events (skill damages, and the damages of rules and effects dealt as Skill
// or Attack), never on a normal hit (a stats effect) nor on poison (Buff damage). Its state
// triggers at BeHarmBefore, which only the damaged unit hears, so the carrier's own damages are
// never dodged.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class ReplacementEffect : public BehaviourKind<ReplacementEffect, IBuffEffect> {
public:
    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
};

}  // namespace Battle::Buff
