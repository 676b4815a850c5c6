/*
 * Adds, fires and removes one buff within a single call, and the order matters: the new layers
 * must be there when the trigger runs, and the removal must come after it.
 */
#include "battle/SkillTriggerBuffEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"

namespace Battle::Skill::Effect {

void TriggerBuffEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || target == nullptr ||
        data == nullptr || target->BuffGroup() == nullptr) {
        return;
    }
    // Read only after the checks, so a use that stops early takes no argument.
    const int32_t layers = data->GetArgInt();
    const auto id = static_cast<int32_t>(stateType);
    const std::string name = data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string();
    target->BuffGroup()->AddBuff(id, name, layers, 1);
    releaser->Battle()->OnTriggerBuff(id, target);
    // The group is fetched and checked again, because the trigger has run in between.
    if (::BuffGroup* group = target->BuffGroup())
        group->Remove(id);
}

void TriggerBuffEffect::Fields(BehaviourReader& reader) {
    reader.Field("stateType", stateType);
}

void TriggerBuffEffect::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(stateType));
    reads.Always();
}

}  // namespace Battle::Skill::Effect
