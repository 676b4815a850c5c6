/*
 * Makes the target strike its own enemies several times, one victim per strike. Victims are picked
 * anew each time, and the list of those hit replaces the releaser's targets, even when it is
 * empty.
 */
#include "battle/SkillIceBlade.h"

#include <vector>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void IceBlade::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || target == nullptr ||
        data == nullptr) {
        return;
    }
    Battlefield* battle = releaser->Battle();
    // Both arguments are read before the loop, so the cursor moves by two however many strikes
    // land.
    const float count = data->GetArg();
    const float percent = data->GetArg();
    std::vector<IUnit*> hits;
    // Compared as floats: a count of 2.5 gives three strikes.
    for (int32_t i = 0; static_cast<float>(i) < count; ++i) {
        const std::vector<IUnit*> victims =
            battle->GetTargets(target, targetFilter, SelectTargetType::Enemy);
        if (victims.empty())
            break;
        battle->Damage(target, victims.front(), target->CalcDamage(percent), DamageSource::Skill);
        // A unit struck twice is listed twice.
        hits.push_back(victims.front());
    }
    releaser->SetTargets(std::move(hits));
}

void IceBlade::Fields(BehaviourReader& reader) {
    reader.Field("targetFilter", targetFilter);
}

void IceBlade::Reads(SkillReads& reads) const {
    reads.Always(2);
}

}  // namespace Battle::Skill::Effect
