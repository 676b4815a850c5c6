/*
 * Raises the level of one random slotted skill for as long as a buff lasts. The class plays two
 * parts: as a skill effect, OnUsed builds a buff set to end at RoundEnd and puts a fresh instance
 * into it; as that buff's effect, OnEnter raises the level and OnRemove lowers it again.
 * upgradeLevel and randomSkillId carry what OnRemove needs to undo the change.
 */
#include "battle/SkillRandomSkillUpgrade.h"

#include <array>
#include <memory>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"
#include "platform/base/Random.h"

namespace Battle::Skill::Effect {

void RandomSkillUpgrade::OnUsed(ISkillReleaser*, IUnit* target, SkillData* data) {
    if (target == nullptr || data == nullptr || target->BuffGroup() == nullptr)
        return;
    upgradeLevel = data->GetArgInt();
    const std::string name = data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string();
    std::shared_ptr<BuffData> buff = BuffGroup::Create(data->Id(), name, target, BuffSource::Skill);
    BuffConfigData* config = buff->ConfigLogic();
    config->triggerTiming = EventType::None;
    config->removeTiming = EventType::RoundEnd;
    // A new instance per buff gives each its own randomSkillId, so one buff's removal does not
    // undo another's pick.
    auto upgrade = std::make_shared<RandomSkillUpgrade>();
    upgrade->upgradeLevel = upgradeLevel;
    config->effects.push_back(std::move(upgrade));
    target->BuffGroup()->AddBuff(buff);
}

void RandomSkillUpgrade::OnEnter(Battlefield* battle, IUnit* unit, BuffData*) {
    ::SkillGroup* group = unit != nullptr ? unit->SkillGroup() : nullptr;
    if (group == nullptr)
        return;
    std::array<int32_t, SkillGroup::kSlotCount> filled{};
    int32_t count = 0;
    for (int32_t slot = 0; slot < SkillGroup::kSlotCount; ++slot) {
        // Packs the filled slots to the front: skills in slots 0 and 2 give 0, 2 and a count of 2,
        // so empty slots are not drawn.
        if (group->GetByIndex(slot) != nullptr)
            filled[static_cast<size_t>(count++)] = slot;
    }
    if (count == 0)
        return;
    const int32_t slot = filled[static_cast<size_t>(platform::Random::Range(0, count))];
    SkillData* skill = group->GetByIndex(slot);
    skill->SetLevel(skill->Level() + upgradeLevel);
    // Remembered by id, not slot, so OnRemove searches all slots for it.
    randomSkillId = skill->Id();
    if (battle != nullptr && battle->View() != nullptr) {
        battle->View()->UpdatePlayerSkillLevel(slot, skill->Level());
    }
}

void RandomSkillUpgrade::OnRemove(Battlefield* battle, IUnit* unit, BuffData*) {
    ::SkillGroup* group = unit != nullptr ? unit->SkillGroup() : nullptr;
    // An id of 0 means OnEnter raised nothing. If the skill has left the group there is no level
    // to lower.
    if (randomSkillId > 0 && group != nullptr) {
        if (SkillData* skill = group->Get(randomSkillId)) {
            skill->SetLevel(skill->Level() - upgradeLevel);
            if (battle != nullptr && battle->View() != nullptr) {
                battle->View()->UpdatePlayerSkillLevel(skill->Index(), skill->Level());
            }
        }
    }
    // Cleared so that a second call takes no levels off.
    randomSkillId = 0;
}

void RandomSkillUpgrade::Fields(BehaviourReader& reader) {
    reader.Field("upgradeLevel", upgradeLevel);
    reader.Field("randomSkillId", randomSkillId);
}

void RandomSkillUpgrade::Reads(SkillReads& reads) const {
    // Stands for the single GetArgInt in OnUsed; the buff hooks read no argument.
    reads.Always();
}

}  // namespace Battle::Skill::Effect
