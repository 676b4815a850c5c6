/*
 * Pairs the JSON keys of a wave template with the members they fill.
 */
#include "config/CfgGenerateMonster.h"

// The health, attack and gold values are floats and may have decimals. The two counts and the
// elements of monsterType must be whole, so a meleeNumber of 2.5 makes Decode throw.
const CfgFieldMap<CfgGenerateMonster>& CfgGenerateMonster::Fields() {
    static const CfgFieldMap<CfgGenerateMonster> fields =
        CfgFieldMap<CfgGenerateMonster>()
            .Field("id", &CfgGenerateMonster::id)
            .Field("meleeHp", &CfgGenerateMonster::meleeHp)
            .Field("meleeAttack", &CfgGenerateMonster::meleeAttack)
            .Field("remotelyHp", &CfgGenerateMonster::remotelyHp)
            .Field("remotelyAttack", &CfgGenerateMonster::remotelyAttack)
            .Field("monsterType", &CfgGenerateMonster::monsterType)
            .Field("gold", &CfgGenerateMonster::gold)
            .Field("meleeNumber", &CfgGenerateMonster::meleeNumber)
            .Field("remotelyNumber", &CfgGenerateMonster::remotelyNumber);
    return fields;
}
