/*
 * Pairs the three JSON keys of an equipment attribute with their members; isInt must be a JSON
 * boolean when present.
 */
#include "config/CfgEquipAttributes.h"

const CfgFieldMap<CfgEquipAttributes>& CfgEquipAttributes::Fields() {
    static const CfgFieldMap<CfgEquipAttributes> fields =
        CfgFieldMap<CfgEquipAttributes>()
            .Field("id", &CfgEquipAttributes::id)
            .Field("isInt", &CfgEquipAttributes::isInt)
            .Field("name", &CfgEquipAttributes::name);
    return fields;
}
