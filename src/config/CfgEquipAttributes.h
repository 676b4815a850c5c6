// A hero attribute of the older store. Nothing reads it.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgEquipAttributes final : CfgBase {
    static constexpr std::string_view TypeName = "CfgEquipAttributes";

    std::int32_t id{};
    bool isInt{};
    std::string name;

    static const CfgFieldMap<CfgEquipAttributes>& Fields();
};
