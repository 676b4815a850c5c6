// A gene of the older store. Nothing reads it: genes come from the configuration tables.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgGene final : CfgBase {
    static constexpr std::string_view TypeName = "CfgGene";

    std::int32_t id{};
    std::string name;
    std::int32_t page{};
    std::vector<std::int32_t> bindId;
    std::int32_t ladder{};
    std::vector<std::int32_t> typeId;
    float upGrade{};
    std::vector<float> advanced;
    bool isDominant{};

    static const CfgFieldMap<CfgGene>& Fields();
};
