// A piece of equipment worn by a hero; its id is also the key of its built-in trigger rules.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"
#include "config/KeyValuePair.h"

struct CfgEquip final : CfgBase {
    static constexpr std::string_view TypeName = "CfgEquip";

    std::int32_t id{};
    std::string name;
    // 1 sword, 2 bow, 3 staff, 4 axe
    std::int32_t weaponsType{};
    // 0 weapon, 1 head, 2 clothing, 3 back
    std::int32_t equipType{};
    // 0 to 3
    std::int32_t rarity{};
    // (attribute type 1 to 30, base value) pairs
    std::vector<KeyValue<std::int32_t, float>> attributes;
    // The dress-up texture under "UI/DressUp/"
    std::string path;
    std::string story;
    std::string effectText;

    static const CfgFieldMap<CfgEquip>& Fields();
};
