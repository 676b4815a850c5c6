// A pair of given names: `female` names a male hero's spouse, `male` a female hero's.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgGenerateName final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGenerateName";

    std::int32_t id{};
    std::string female;
    std::string male;

    static const CfgFieldMap<CfgGenerateName>& Fields();
};
