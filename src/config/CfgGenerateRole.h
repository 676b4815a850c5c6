// Hero stats of the older store. Nothing reads it.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgGenerateRole final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGenerateRole";

    std::int32_t id{};
    std::int32_t hp{};
    float hpRecovery{};
    std::int32_t mp{};
    float mpRecovery{};
    float hpDrain{};
    std::int32_t attack{};
    float reduceRate{};
    float cR{};
    float crit{};
    float skillCd{};
    float attackSpeed{};
    std::int32_t lucky{};

    static const CfgFieldMap<CfgGenerateRole>& Fields();
};
