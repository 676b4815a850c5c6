// The buff effect "Buff.Backlight" (the state Backlight, 12008): at each trigger the current damage
// record's Damage goes back from the carrier to the record's source unit, with the record's own
// damage source; nothing without a source unit.
//
// Kept as designed, not to be "corrected":
// - It acts only on damages that raise the damage events: skill damages and the damages of rules
//   and effects dealt as Skill or Attack. A normal hit is a stats effect, not a damage of the
//   pipeline, and Buff damage (poison) raises no events, so neither is ever sent back.
// - A damage that is itself a reflection (DamageInfo::isReflection) is not sent back, and the
//   damage sent back is marked as one, so two carriers hitting each other stop after one
//   reflection. The damage takes one of the engine's spare records.
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"

namespace Battle::Buff {

class Backlight : public BehaviourKind<Backlight, IBuffEffect> {
public:
    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
};

}  // namespace Battle::Buff
