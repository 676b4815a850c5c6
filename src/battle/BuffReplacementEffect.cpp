/*
 * Spends one layer for each dodge. The dodge is marked before the layer is counted down, so a buff
 * with 1 layer still dodges once and then leaves.
 */
#include "battle/BuffReplacementEffect.h"

#include "battle/Battlefield.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void ReplacementEffect::OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) {
    if (battle == nullptr || unit == nullptr || buff == nullptr) return;
    battle->DamageInfo().isDodge = true;
    buff->SetLayer(buff->Layer() - 1);
    if (buff->Layer() > 0) return;
    // Remove may release the last owner of this buff and its effect, so nothing may use either
    // afterwards.
    if (::BuffGroup* group = unit->BuffGroup()) group->Remove(buff);
}

}  // namespace Battle::Buff
