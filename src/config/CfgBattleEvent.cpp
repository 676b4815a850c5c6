/*
 * Pairs the JSON keys of a battle event with its members, in a map built on the first call and
 * shared afterwards.
 */
#include "config/CfgBattleEvent.h"

const CfgFieldMap<CfgBattleEvent>& CfgBattleEvent::Fields() {
    static const CfgFieldMap<CfgBattleEvent> fields =
        CfgFieldMap<CfgBattleEvent>()
            .Field("id", &CfgBattleEvent::id)
            .Field("des", &CfgBattleEvent::des)
            .Field("options", &CfgBattleEvent::options);
    return fields;
}
