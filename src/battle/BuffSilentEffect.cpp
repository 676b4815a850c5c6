/*
 * Changes nothing on the unit itself: both ends only report to the battle view, and OnRemove names
 * the ending buff so that it does not hold the attacks.
 */
#include "battle/BuffSilentEffect.h"

#include "battle/BuffViewReports.h"

namespace Battle::Buff {

void SilentEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    ShowBuffVisual(battle, unit, "Silent", true);
    StopAttack(battle, unit);
}

void SilentEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) {
    ShowBuffVisual(battle, unit, "Silent", false);
    ResumeAttack(battle, unit, buff);
}

}  // namespace Battle::Buff
