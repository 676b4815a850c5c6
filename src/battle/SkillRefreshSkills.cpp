/*
 * Refreshes the slots through their skill records and tells the used skill apart by its address,
 * so another slot with the same id is still refreshed.
 */
#include "battle/SkillRefreshSkills.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"

namespace Battle::Skill::Effect {

void RefreshSkills::OnUsed(ISkillReleaser*, IUnit* target, SkillData* data) {
    ::SkillGroup* group = target != nullptr ? target->SkillGroup() : nullptr;
    if (group == nullptr)
        return;
    for (const std::shared_ptr<SkillData>& skill : group->Skills()) {
        // Without a used skill (data is null) every filled slot is refreshed.
        if (skill && (isRefreshSelf || skill.get() != data))
            skill->Refresh();
    }
}

void RefreshSkills::Fields(BehaviourReader& reader) {
    reader.Field("isRefreshSelf", isRefreshSelf);
}

}  // namespace Battle::Skill::Effect
