/*
 * Restarts the carrier's skill cooldowns and attack timer, then reports the stun to the log and
 * the view. Removal undoes only the visual and the attack stop; the restarted timers are left as
 * they are.
 */
#include "battle/BuffVertigoEffect.h"

#include "battle/BuffData.h"
#include "battle/BuffViewReports.h"
#include "battle/IUnit.h"
#include "core/NumberFormat.h"
#include "platform/base/Log.h"

namespace Battle::Buff {

void VertigoEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) {
    if (unit == nullptr) return;
    unit->ResetSkillCd();
    unit->ResetAttackTimer();
    // Used for the log line alone; without a buff or configuration it reads 0.
    const float duration =
        buff != nullptr && buff->ConfigLogic() != nullptr ? buff->ConfigLogic()->duration : 0.0f;
    platform::Log::Info("眩晕 name- " + unit->Name() + "  time- " + NumberFormat::General(duration));
    ShowBuffVisual(battle, unit, "Vertigo", true);
    StopAttack(battle, unit);
}

void VertigoEffect::OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) {
    // The name is read for the log before the helpers run, so their own null checks would come too
    // late.
    if (unit == nullptr) return;
    platform::Log::Info("眩晕结束 name- " + unit->Name());
    ShowBuffVisual(battle, unit, "Vertigo", false);
    ResumeAttack(battle, unit, buff);
}

}  // namespace Battle::Buff
