// The skill bar's contract with the dialogs that add, upgrade or replace the hero's skills. The
// HUD implements it while it is shown; the battle system only holds it for the dialogs.
#pragma once

#include <cstdint>
#include <functional>

class IChangeSkill {
public:
    virtual ~IChangeSkill() = default;

    // Enters (true) or leaves (false) the replacement mode: the skill at that level waits for the
    // player to pick the slot it takes.
    virtual void SetReplaceSkillState(bool state, std::int32_t skillId, std::int32_t level) = 0;
    virtual void SelectedAddSkill(std::int32_t id, std::int32_t level) = 0;
    // One more level for the skill.
    virtual void SelectSkillUpgrade(std::int32_t id) = 0;
    // Redraws the bar from the hero record.
    virtual void RefreshPlayerSkill() = 0;
    // What runs after the next slot choice.
    virtual void SuccessReplaceSkill(std::function<void()> callback) = 0;
};
