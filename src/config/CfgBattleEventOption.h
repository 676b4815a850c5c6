// One choice of a run event; `commands` is battle command text run for the hero.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgBattleEventOption final : CfgBase {
    static constexpr std::string_view TypeName = "CfgBattleEventOption";

    std::int32_t id{};
    std::string title;
    std::string dialogue;
    std::string des;
    std::string awards;
    // The commands show a reward, whose dialog starts the next fight
    bool isShowGoods{};
    // The option confirms at once, without its result view
    bool isIgnoreAward{};
    std::string commands;

    static const CfgFieldMap<CfgBattleEventOption>& Fields();
};
