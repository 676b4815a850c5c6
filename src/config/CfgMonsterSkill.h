// A monster skill of the older store; it has no fields and nothing reads it.
// Fields are filled by name from the record's JSON (see CfgFieldMap); a field the JSON
// leaves out keeps its default.
#pragma once

#include <string_view>

#include "config/CfgBase.h"
#include "config/CfgFieldMap.h"

struct CfgMonsterSkill final : CfgBase {
    static constexpr std::string_view TypeName = "CfgMonsterSkill";

    static const CfgFieldMap<CfgMonsterSkill>& Fields();
};
