/*
 * Fills one skill icon from a hero skill, from explicit texts or from a configuration id. The
 * Setting overloads write the same four widgets, and the hero and configuration forms share
 * SetSkillName, which builds the coloured name. QualityColour finds the colour by asking the
 * registered systems, so this code needs no table of its own.
 */
#include "screens/battle/SkillIcon.h"

#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "config/Skill.h"
#include "core/Const.h"
#include "core/Global.h"
#include "core/LanguageExtension.h"
#include "platform/base/Log.h"
#include "screens/battle/ISkillQualityColours.h"
#include "ui/UIImageComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

void SkillIcon::InitProperties() {
    _nameComp = AddTextComp("Name");
    _levelComp = AddTextComp("Level");
    _iconComp = AddRawImageComp("Icon");
    // The frame is the image on this component's own node, not on a child.
    _boxComp = AddImageComp(gameObject.Get());
}

void SkillIcon::ShowIcon(bool show) {
    if (platform::GameObject* icon = FindGameObject("Icon")) icon->SetActive(show);
}

void SkillIcon::Setting(const std::optional<Server::Skill>& skill) {
    if (!skill.has_value()) {
        ShowIcon(false);
        SetLevelText("");
        if (_nameComp != nullptr) _nameComp->SetText("");
        return;
    }
    ShowIcon(true);
    // Without a record the name is emptied and the frame falls back to 0, while the level and the
    // texture, which need only the skill itself, are still set.
    const CfgSkill* cfg = ConfigManager::GetCfg<CfgSkill>(skill->SkillId, false);
    if (cfg != nullptr) SetSkillName(cfg->name, skill->Quality, cfg->rarity);
    else if (_nameComp != nullptr) _nameComp->SetText("");
    SetLevelText(LanguageExtension::ToLanguage("LV{0}", skill->Level));
    if (_iconComp != nullptr) _iconComp->SetTexture("UI/Skill/" + std::to_string(skill->SkillId));
    if (_boxComp != nullptr)
        _boxComp->SetSprite(kFramePrefix + std::to_string(cfg != nullptr ? cfg->rarity : 0));
}

// Leaves the level text and the icon's visibility as earlier calls set them.
void SkillIcon::Setting(const std::string& name, const std::string& path, std::int32_t boxId) {
    if (_nameComp != nullptr) _nameComp->SetText(LanguageExtension::ToLanguage(name));
    if (_iconComp != nullptr) _iconComp->SetTexture(path);
    if (_boxComp != nullptr) _boxComp->SetSprite(kFramePrefix + std::to_string(boxId));
}

void SkillIcon::Setting(const std::string& id, std::int32_t level) {
    if (id.empty()) {
        ShowIcon(false);
        return;
    }
    ShowIcon(true);
    // An id without a row is shown as its own name, so a missing table still gives a label.
    const QuarnConfig::Skill* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgSkill(id) : nullptr;
    SetSkillName(row != nullptr ? row->id() : id, 1, 1);
    SetLevelText(LanguageExtension::ToLanguage("LV{0}", level));
    if (_iconComp != nullptr) _iconComp->SetTexture("UI/Skill/" + id);
    if (_boxComp != nullptr) _boxComp->SetSprite(std::string(kFramePrefix) + "1");
}

void SkillIcon::SetLevelText(const std::string& content) {
    if (_levelComp != nullptr) _levelComp->SetText(content);
}

void SkillIcon::SetSkillSize(float x, float y) {
    if (_iconComp != nullptr) _iconComp->SetRectSize(x, y);
}

void SkillIcon::SetSkillName(const std::string& name, std::int32_t quality, std::int32_t rarity) {
    // Returns before the colour lookup, so a quality of -1 logs no warning either.
    if (quality == -1 || _nameComp == nullptr) return;
    // A rarity outside the letter table gives an empty letter instead of reading past its end; the
    // name then starts with the dot.
    const char* letter = rarity >= 0 && rarity < static_cast<std::int32_t>(Const::SkillRarityName.size())
                             ? Const::SkillRarityName[static_cast<size_t>(rarity)]
                             : "";
    // With rarity 1 and the colour "#FFFFFF" the label reads "<color=#FFFFFF>B·name</color>", the
    // name being translated before it is inserted.
    _nameComp->SetText(LanguageExtension::ToLanguage("<color={0}>{1}·{2}</color>",
                                                     QualityColour(quality), letter,
                                                     LanguageExtension::ToLanguage(name)));
}

std::string SkillIcon::QualityColour(std::int32_t quality) {
    for (const auto& entry : Global::Systems()) {
        // Systems that do not own a colour table fail the cast and are skipped. One that does but
        // lacks this quality lets the search go on, and the first colour found wins.
        const auto* colours = dynamic_cast<const ISkillQualityColours*>(entry.second);
        if (colours == nullptr) continue;
        if (const std::string* colour = colours->SkillQualityColour(quality)) return *colour;
    }
    platform::Log::Warning("SkillIcon: no colour for skill quality " + std::to_string(quality));
    // White keeps the colour tag valid when no system knows the quality.
    return "#FFFFFF";
}
