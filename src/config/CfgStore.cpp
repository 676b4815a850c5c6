/*
 * Pairs the JSON keys of a potion with the members they fill.
 */
#include "config/CfgStore.h"

// A record without "isHp" keeps false and so counts as an MP potion. A recover of 0.3 stands for
// 30% of the maximum.
const CfgFieldMap<CfgStore>& CfgStore::Fields() {
    static const CfgFieldMap<CfgStore> fields = CfgFieldMap<CfgStore>()
                                                    .Field("id", &CfgStore::id)
                                                    .Field("name", &CfgStore::name)
                                                    .Field("price", &CfgStore::price)
                                                    .Field("recover", &CfgStore::recover)
                                                    .Field("isHp", &CfgStore::isHp);
    return fields;
}
