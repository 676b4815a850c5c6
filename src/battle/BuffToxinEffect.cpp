/*
 * Runs the poison tick and its visual. Damage uses the layers held before the tick's own
 * countdown, and the emptiness check is made both before the damage and after the countdown, so
 * the buff leaves on the tick that spends its last layer.
 */
#include "battle/BuffToxinEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/BuffViewReports.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

namespace {

void RemoveBuff(IUnit* unit, BuffData* buff) {
    if (::BuffGroup* group = unit->BuffGroup()) group->Remove(buff);
}

}  // namespace

void ToxinEffect::OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) {
    if (battle == nullptr || unit == nullptr || buff == nullptr) return;
    if (buff->Layer() <= 0) {
        RemoveBuff(unit, buff);
        return;
    }
    battle->DamageToxin(unit, buff->Layer());
    // The count runs 1, 2, 3 and restarts at 0 on the third tick, so 2 layers last six ticks if
    // nothing else changes them.
    if (++count > 2) {
        count = 0;
        buff->SetLayer(buff->Layer() - 1);
    }
    if (buff->Layer() <= 0) RemoveBuff(unit, buff);
}

void ToxinEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    ShowBuffVisual(battle, unit, "Poison", true);
}

void ToxinEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData*) {
    ShowBuffVisual(battle, unit, "Poison", false);
}

void ToxinEffect::Fields(BehaviourReader& reader) { reader.Field("count", count); }

}  // namespace Battle::Buff
