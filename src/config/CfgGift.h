// One kind of goods of the bag, the shops and the rewards: skills (listType 0, the id is
// a CfgSkill id), equipment (1, a CfgEquip id) and consumables (2, a CfgStore id).
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"
#include "platform/base/Vector2.h"

struct CfgGift final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGift";

    std::int32_t id{};
    std::string gid;
    std::string name;
    std::int32_t rarity{};
    std::string type;
    // The bag page: 0 skill, 1 equipment, 2 consumable
    std::int32_t listType{};
    std::int32_t bagOtherOrder{};
    // The frame sprite by quality
    std::string qualityPath;
    // A texture for skills, a sprite otherwise
    std::string iconPath;
    // The clothing's shoulder sprite
    std::string spinePath;
    std::string ckeckInDescp;
    // The icon's size in the battle screen's bag view
    platform::Vector2 bagSize;
    platform::Vector2 shopSize;
    // The icon's size in the equipment slots and the bag
    platform::Vector2 normalSize;
    bool show{};
    std::string describe;
    std::string story;

    static const CfgFieldMap<CfgGift>& Fields();
};
