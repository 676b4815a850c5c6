/*
 * Rolls a chance, works out a layer count, optionally deals damage, then clears and reapplies a
 * state on the target. The roll comes before any argument is read, so a failed one leaves the
 * cursor for the next effect; Reads mirrors this.
 */
#include "battle/SkillAddBuffEffect.h"

#include <cmath>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "data/Common.h"

namespace Battle::Skill::Effect {

void AddBuffEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || target == nullptr || data == nullptr)
        return;
    if (!Common::IsRandomRange(static_cast<float>(per)))
        return;
    int32_t layers = 0;
    if (overlapStrategy == 2) {
        // An argument of 2.7 at skill level 3 gives 2 + 3 = 5 layers.
        layers = data->GetArgInt() + data->Level();
    } else if (overlapStrategy == 1) {
        // Read before the user is checked, so the cursor moves on even when no damage can be
        // dealt.
        const float percent = data->GetArg();
        IUnit* user = releaser->User();
        if (user != nullptr && target->Battle() != nullptr) {
            // Double precision: 30 % of 100 is 30, not 29.
            const double attack = user->GetProperty(PropertyId::ATTACK);
            // At 12.5 per cent of an ATTACK of 250, 31.25 becomes 31.
            const auto amount = static_cast<int32_t>(std::floor(percent * 0.01 * attack));
            target->Battle()->Damage(user, target, amount, DamageSource::Buff);
        }
    } else if (overlapStrategy == 3) {
        layers = 1;
    }
    // Must precede the new state, or the removal would take away what was just added.
    if (isReset && target->BuffGroup() != nullptr) {
        target->BuffGroup()->Remove(static_cast<int32_t>(stateType));
    }
    if (target->Battle() != nullptr) {
        target->Battle()->AddAbnormalState(stateType, target, duration, layers);
    }
}

void AddBuffEffect::Fields(BehaviourReader& reader) {
    reader.Field("per", per);
    reader.Field("stateType", stateType);
    reader.Field("duration", duration);
    reader.Field("overlapStrategy", overlapStrategy);
    reader.Field("isReset", isReset);
}

void AddBuffEffect::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(stateType));
    if (per <= 0)
        return;
    const int32_t count = overlapStrategy == 1 || overlapStrategy == 2 ? 1 : 0;
    // The chance is in ten thousandths, so from 10000 up the read is certain; below that it
    // depends on the roll.
    if (per >= 10000) {
        reads.Always(count);
    } else {
        reads.Sometimes(count);
    }
}

}  // namespace Battle::Skill::Effect
