// An item type of the older store, keyed by `key`. Nothing reads it.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgItemType final : CfgBase {
    static constexpr std::string_view TypeName = "CfgItemType";

    std::string key;
    std::int32_t id{};
    std::string name;

    static const CfgFieldMap<CfgItemType>& Fields();
};
