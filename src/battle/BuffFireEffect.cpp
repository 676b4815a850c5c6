/*
 * Switches the "Fire" visual on when the effect enters and off when it is removed, keeping no
 * state of its own.
 */
#include "battle/BuffFireEffect.h"

#include "battle/BuffViewReports.h"

namespace Battle::Buff {

void FireEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    ShowBuffVisual(battle, unit, "Fire", true);
}

void FireEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData*) {
    ShowBuffVisual(battle, unit, "Fire", false);
}

}  // namespace Battle::Buff
