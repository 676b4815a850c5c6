/*
 * Lowers the carrier's attack on enter and remembers the exact amount in changedAttack, which
 * OnRemove gives back.
 */
#include "battle/BuffWeakEffect.h"

#include <cmath>

#include "battle/BehaviourReader.h"
#include "battle/BuffViewReports.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

using Battle::PropertyId;

void WeakEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    if (unit == nullptr) return;
    // Rounded down to a whole number: 105 attack at attackPer 30 gives 31.5, so 31 is taken and 74
    // is left.
    changedAttack = static_cast<int32_t>(std::floor(
        static_cast<double>(unit->GetProperty(PropertyId::ATTACK)) * attackPer * 0.01));
    unit->ReduceProperty(PropertyId::ATTACK, static_cast<float>(changedAttack));
    ShowBuffVisual(battle, unit, "Weak", true);
}

void WeakEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData*) {
    if (unit == nullptr) return;
    // The stored amount is used because attack has changed since: 30 per cent of the remaining 74
    // would return only 22 of the 31.
    unit->AddProperty(PropertyId::ATTACK, static_cast<float>(changedAttack));
    ShowBuffVisual(battle, unit, "Weak", false);
}

void WeakEffect::Fields(BehaviourReader& reader) { reader.Field("attackPer", attackPer); }

}  // namespace Battle::Buff
