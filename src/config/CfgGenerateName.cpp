/*
 * Pairs the JSON keys of a name record with its members, in one map built on first use.
 */
#include "config/CfgGenerateName.h"

const CfgFieldMap<CfgGenerateName>& CfgGenerateName::Fields() {
    static const CfgFieldMap<CfgGenerateName> fields =
        CfgFieldMap<CfgGenerateName>()
            .Field("id", &CfgGenerateName::id)
            .Field("female", &CfgGenerateName::female)
            .Field("male", &CfgGenerateName::male);
    return fields;
}
