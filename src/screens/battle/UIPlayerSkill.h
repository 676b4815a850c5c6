// One button of the HUD's skill bar: slot `_index` of the hero's skills.
// - A tap (the icon node's click listener) acts by the battle panel's room type: in a fight it
//   plays "ClickSkill" and asks the battle system to use the slot, and only a use that went
//   through starts the cooldown mask; while a new skill waits for a slot it broadcasts
//   OnReplaceSkill with the slot and plays "ClickBtn"; at rest it plays "ClickError".
// - The mask is a per-frame frame-loop timer: it shows the remaining share of the cooldown and
//   goes away (timer removed, mask hidden) once the skill is out of cooldown or the button is
//   disabled. Without skill data the timer keeps running and draws nothing.
// - A long press (0.5 s, once per press) hands the slot's skill, or none at the release, to the
//   callback given to Setting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/Skill.h"
#include "ui/UIBaseComp.h"

class SkillData;
class SkillIcon;
class UIImageComp;
class UITextComp;

class UIPlayerSkill : public UIBaseComp {
public:
    using LongPress = std::function<void(const std::optional<Server::Skill>&)>;

    static constexpr float kLongPressSeconds = 0.5f;

    void Setting(const std::optional<Server::Skill>& skill, SkillData* skillData, int32_t index,
                 LongPress callback);
    void OnClickSkill();
    void OnLongPress(bool state);
    void CancelCdMask();

    void Disable() override;

    // Read-only to others.
    int32_t Index() const { return _index; }
    int64_t CdTimerId() const { return cdTimerId; }
    const std::optional<Server::Skill>& Skill() const { return _skill; }

protected:
    void InitProperties() override;

private:
    void OnUpdateCdMask();
    void SetMaskShown(bool shown);

    SkillIcon* _skillIcon = nullptr;
    UITextComp* _mpComp = nullptr;
    UIImageComp* imgCdMask = nullptr;
    int32_t _index = 0;
    LongPress _callback;
    std::optional<Server::Skill> _skill;
    SkillData* _skillData = nullptr;
    int64_t cdTimerId = 0;
};
