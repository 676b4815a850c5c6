// A skill's picture with its coloured name, level and rarity frame: the skill buttons' icon, and
// the choice cards'. The frame is the image on the icon's own node; "Name", "Level" and the raw
// image "Icon" lie below it.
// - Setting(skill): none hides the icon and empties both texts; otherwise the CfgSkill record
//   gives name and rarity: "<color={quality colour}>{C|B|A|S}·{name}</color>", "LV{level}", the
//   texture "UI/Skill/{id}" and the frame "UI/Common/BoxQuality/Icon/Icon_{rarity}".
// - Setting(name, path, boxId): an uncoloured name, that texture and frame boxId.
// - Setting(id, level): a configuration-table skill id; empty hides the icon and changes nothing
//   else; otherwise the row's id stands for its name (quality 1, letter "B") and frame 1.
// A quality of -1 leaves the name as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Skill.h"
#include "ui/UIBaseComp.h"

class UIImageComp;
class UIRawImageComp;
class UITextComp;

class SkillIcon : public UIBaseComp {
public:
    static constexpr const char* kFramePrefix = "UI/Common/BoxQuality/Icon/Icon_";

    void Setting(const std::optional<Server::Skill>& skill);
    void Setting(const std::string& name, const std::string& path, std::int32_t boxId);
    void Setting(const std::string& id, std::int32_t level);
    void SetLevelText(const std::string& content);
    void SetSkillSize(float x, float y);
    void SetSkillName(const std::string& name, std::int32_t quality, std::int32_t rarity);

    // The colour of a skill quality, from the registered system that owns the table; empty when
    // none knows it.
    static std::string QualityColour(std::int32_t quality);

protected:
    void InitProperties() override;

private:
    void ShowIcon(bool show);

    UITextComp* _nameComp = nullptr;
    UITextComp* _levelComp = nullptr;
    UIRawImageComp* _iconComp = nullptr;
    UIImageComp* _boxComp = nullptr;
};
