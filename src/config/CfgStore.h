// A potion: its price factor and the share of the maximum it restores.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgStore final : CfgBase {
    static constexpr std::string_view TypeName = "CfgStore";

    std::int32_t id{};
    std::string name;
    std::int32_t price{};
    // A fraction of the maximum HP or MP
    float recover{};
    // True: HP; false: MP
    bool isHp{};

    static const CfgFieldMap<CfgStore>& Fields();
};
