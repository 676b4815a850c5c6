// A blessing of the older store, picked by rarity.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgBless final : CfgBase {
    static constexpr std::string_view TypeName = "CfgBless";

    std::int32_t id{};
    std::string name;
    // 0 to 3
    std::int32_t rarity{};
    std::string describe;
    std::string story;

    static const CfgFieldMap<CfgBless>& Fields();
};
