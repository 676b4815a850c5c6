/*
 * Pairs the JSON keys of an item type with their members; key is text, though a JSON number is
 * accepted and stored as its text.
 */
#include "config/CfgItemType.h"

const CfgFieldMap<CfgItemType>& CfgItemType::Fields() {
    static const CfgFieldMap<CfgItemType> fields = CfgFieldMap<CfgItemType>()
                                                       .Field("key", &CfgItemType::key)
                                                       .Field("id", &CfgItemType::id)
                                                       .Field("name", &CfgItemType::name);
    return fields;
}
