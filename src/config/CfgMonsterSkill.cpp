/*
 * Supplies an empty map, so any JSON object decodes without filling anything.
 */
#include "config/CfgMonsterSkill.h"

const CfgFieldMap<CfgMonsterSkill>& CfgMonsterSkill::Fields() {
    static const CfgFieldMap<CfgMonsterSkill> fields = CfgFieldMap<CfgMonsterSkill>();
    return fields;
}
