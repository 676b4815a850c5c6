// A spouse attribute of the family line: its bonus value is summed over the generations.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgGenealogy final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGenealogy";

    std::int32_t id{};
    std::string name;
    std::string content;
    float value{};

    static const CfgFieldMap<CfgGenealogy>& Fields();
};
