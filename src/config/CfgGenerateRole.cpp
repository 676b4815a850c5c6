/*
 * Pairs the JSON keys of a hero's base stats with the members they fill.
 */
#include "config/CfgGenerateRole.h"

// hp, mp, attack and lucky are whole numbers while the recovery, rate and speed stats are floats:
// 12.5 is accepted for hpRecovery but refused for hp. Keys match by exact case, so "cr" does not
// fill cR.
const CfgFieldMap<CfgGenerateRole>& CfgGenerateRole::Fields() {
    static const CfgFieldMap<CfgGenerateRole> fields =
        CfgFieldMap<CfgGenerateRole>()
            .Field("id", &CfgGenerateRole::id)
            .Field("hp", &CfgGenerateRole::hp)
            .Field("hpRecovery", &CfgGenerateRole::hpRecovery)
            .Field("mp", &CfgGenerateRole::mp)
            .Field("mpRecovery", &CfgGenerateRole::mpRecovery)
            .Field("hpDrain", &CfgGenerateRole::hpDrain)
            .Field("attack", &CfgGenerateRole::attack)
            .Field("reduceRate", &CfgGenerateRole::reduceRate)
            .Field("cR", &CfgGenerateRole::cR)
            .Field("crit", &CfgGenerateRole::crit)
            .Field("skillCd", &CfgGenerateRole::skillCd)
            .Field("attackSpeed", &CfgGenerateRole::attackSpeed)
            .Field("lucky", &CfgGenerateRole::lucky);
    return fields;
}
