/*
 * Counts the release's targets that are in the set state and heals the skill's user in proportion.
 */
#include "battle/AbnormalStateReBloodSkillUsed.h"

#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

void AbnormalStateReBloodSkillUsed::OnUsed(ISkillReleaser* releaser) {
    if (releaser == nullptr || releaser->User() == nullptr || releaser->SkillData() == nullptr) {
        return;
    }
    int32_t count = 0;
    for (IUnit* unit : releaser->Targets()) {
        // Null targets and units without a buff group are passed over.
        const BuffGroup* group = unit == nullptr ? nullptr : unit->BuffGroup();
        if (group != nullptr && group->IsAbnormalState(stateType)) ++count;
    }
    if (count <= 0) return;
    // Argument 5 with three matching targets heals by 15; the argument is read once, not per
    // target.
    releaser->User()->ReBloodPer(releaser->SkillData()->GetArg() * static_cast<float>(count));
}

void AbnormalStateReBloodSkillUsed::Fields(BehaviourReader& reader) {
    reader.Field("stateType", stateType);
}

void AbnormalStateReBloodSkillUsed::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(stateType));
    reads.Sometimes();
}
