/*
 * Passes buff visuals and attack stops on to the battle view, if there is one. Stops are not
 * counted anywhere: StopAttack reports each time, and ResumeAttack works out from the unit's
 * current buffs whether the attacks may start again.
 */
#include "battle/BuffViewReports.h"

#include "battle/Battlefield.h"
#include "battle/BuffFrozenEffect.h"
#include "battle/BuffGroup.h"
#include "battle/BuffSilentEffect.h"
#include "battle/BuffVertigoEffect.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

namespace {

// A new effect that calls StopAttack must be added to this list, or another buff's end would
// resume the attacks while it is still entered. A null effect gives false.
bool StopsAttacks(const IBuffEffect* effect) {
    return dynamic_cast<const FrozenEffect*>(effect) != nullptr ||
           dynamic_cast<const SilentEffect*>(effect) != nullptr ||
           dynamic_cast<const VertigoEffect*>(effect) != nullptr;
}

bool IsHeldByAnother(IUnit* unit, const BuffData* ending) {
    const ::BuffGroup* group = unit->BuffGroup();
    if (group == nullptr) return false;
    for (const auto& buff : group->BuffList()) {
        // When a freeze ends while a stun is entered, the freeze is skipped as the ending buff and
        // the stun's effect gives true, so the attacks stay stopped.
        if (buff.get() == ending || buff->IsRemoved() || !buff->IsEffectsEntered()) continue;
        for (const auto& effect : buff->ConfigLogic()->effects) {
            if (StopsAttacks(effect.get())) return true;
        }
    }
    return false;
}

}  // namespace

void ShowBuffVisual(Battlefield* battle, IUnit* unit, const char* name, bool state) {
    if (battle == nullptr || unit == nullptr || battle->View() == nullptr) return;
    battle->View()->SetBuffEffectState(unit, name, state);
}

void StopAttack(Battlefield* battle, IUnit* unit) {
    if (battle == nullptr || unit == nullptr || battle->View() == nullptr) return;
    battle->View()->SetAttackBehavior(unit, true);
}

void ResumeAttack(Battlefield* battle, IUnit* unit, const BuffData* ending) {
    if (battle == nullptr || unit == nullptr || battle->View() == nullptr) return;
    if (IsHeldByAnother(unit, ending)) return;
    battle->View()->SetAttackBehavior(unit, false);
}

}  // namespace Battle::Buff
