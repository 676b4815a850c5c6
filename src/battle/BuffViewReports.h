// What buff effects report to the battle screen: a buff visual on a unit ("Fire", "Frozen",
// "Silent", "Poison", "Vertigo", "Weak"), and the stop and resume of a unit's attacks. Nothing is
// reported without a battlefield or a view.
//
// Attacks stop at every enter of a stopping effect (FrozenEffect, SilentEffect, VertigoEffect),
// but resume only when no other buff of the unit still has such an effect entered: a freeze ending
// inside a stun must not restart a stunned unit's attacks; the stun's end resumes them.
#pragma once

class Battlefield;
class BuffData;
class IUnit;

namespace Battle::Buff {

void ShowBuffVisual(Battlefield* battle, IUnit* unit, const char* name, bool state);
void StopAttack(Battlefield* battle, IUnit* unit);
// ending is the buff whose effect ends now; its own other effects do not hold the attacks.
void ResumeAttack(Battlefield* battle, IUnit* unit, const BuffData* ending);

}  // namespace Battle::Buff
