/*
 * Pairs the JSON keys of an event option with the members they fill.
 */
#include "config/CfgBattleEventOption.h"

// The two flags take only JSON true or false: a 1 or a "true" makes Decode throw instead of being
// converted.
const CfgFieldMap<CfgBattleEventOption>& CfgBattleEventOption::Fields() {
    static const CfgFieldMap<CfgBattleEventOption> fields =
        CfgFieldMap<CfgBattleEventOption>()
            .Field("id", &CfgBattleEventOption::id)
            .Field("title", &CfgBattleEventOption::title)
            .Field("dialogue", &CfgBattleEventOption::dialogue)
            .Field("des", &CfgBattleEventOption::des)
            .Field("awards", &CfgBattleEventOption::awards)
            .Field("isShowGoods", &CfgBattleEventOption::isShowGoods)
            .Field("isIgnoreAward", &CfgBattleEventOption::isIgnoreAward)
            .Field("commands", &CfgBattleEventOption::commands);
    return fields;
}
