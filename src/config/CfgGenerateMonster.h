// A wave template of the older store. Nothing reads it.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgGenerateMonster final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGenerateMonster";

    std::int32_t id{};
    float meleeHp{};
    float meleeAttack{};
    float remotelyHp{};
    float remotelyAttack{};
    std::vector<std::int32_t> monsterType;
    float gold{};
    std::int32_t meleeNumber{};
    std::int32_t remotelyNumber{};

    static const CfgFieldMap<CfgGenerateMonster>& Fields();
};
