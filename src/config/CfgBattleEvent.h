// An event met during a run: its text and the ids of its options, in button order.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgBattleEvent final : CfgBase {
    static constexpr std::string_view TypeName = "CfgBattleEvent";

    std::int32_t id{};
    std::string des;
    // CfgBattleEventOption ids
    std::vector<std::int32_t> options;

    static const CfgFieldMap<CfgBattleEvent>& Fields();
};
