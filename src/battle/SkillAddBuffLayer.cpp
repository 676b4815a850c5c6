/*
 * Grows a state in proportion to the layers the target already carries, with a configured minimum.
 * It looks the state up in the target's buffs and adds through the battlefield.
 */
#include "battle/SkillAddBuffLayer.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void AddBuffLayer::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData*) {
    if (releaser == nullptr || releaser->Battle() == nullptr || target == nullptr)
        return;
    int32_t layers = 0;
    if (const ::BuffGroup* group = target->BuffGroup()) {
        if (const BuffData* state = group->Get(static_cast<int32_t>(stateType))) {
            // With 3 layers and rate 2, 6 are added; without the buff the count stays 0 and min 1
            // decides.
            layers = state->Layer() * rate;
        }
    }
    releaser->Battle()->AddAbnormalState(stateType, target, 0.0f, std::max(min, layers));
}

void AddBuffLayer::Fields(BehaviourReader& reader) {
    reader.Field("stateType", stateType);
    reader.Field("rate", rate);
    reader.Field("min", min);
}

void AddBuffLayer::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(stateType));
}

}  // namespace Battle::Skill::Effect
