/*
 * Pairs the JSON keys of a family line attribute with their members.
 */
#include "config/CfgGenealogy.h"

// value is read as a float, from a number or from numeric text: 0.05 and "0.05" give the same
// bonus.
const CfgFieldMap<CfgGenealogy>& CfgGenealogy::Fields() {
    static const CfgFieldMap<CfgGenealogy> fields = CfgFieldMap<CfgGenealogy>()
                                                        .Field("id", &CfgGenealogy::id)
                                                        .Field("name", &CfgGenealogy::name)
                                                        .Field("content", &CfgGenealogy::content)
                                                        .Field("value", &CfgGenealogy::value);
    return fields;
}
