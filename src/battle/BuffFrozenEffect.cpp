/*
 * Holds a unit's attacks from enter to remove through the shared helpers of BuffViewReports, to
 * which OnRemove also hands the ending buff so that it does not count as a holder itself.
 */
#include "battle/BuffFrozenEffect.h"

#include "battle/BehaviourReader.h"
#include "battle/BuffViewReports.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void FrozenEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    if (unit == nullptr) return;
    unit->ResetAttackTimer();
    StopAttack(battle, unit);
    ShowBuffVisual(battle, unit, "Frozen", true);
}

// Needs no null check of its own, as both helpers make one.
void FrozenEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) {
    ResumeAttack(battle, unit, buff);
    ShowBuffVisual(battle, unit, "Frozen", false);
}

void FrozenEffect::Fields(BehaviourReader& reader) { reader.Field("time", time); }

}  // namespace Battle::Buff
