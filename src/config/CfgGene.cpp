/*
 * Pairs the JSON keys of a gene with the members they fill, through one map that all callers
 * share.
 */
#include "config/CfgGene.h"

// bindId, typeId and advanced are lists. The first two hold whole numbers, so an element such as
// 1.5 is refused there but accepted in advanced, whose elements are floats.
const CfgFieldMap<CfgGene>& CfgGene::Fields() {
    static const CfgFieldMap<CfgGene> fields = CfgFieldMap<CfgGene>()
                                                   .Field("id", &CfgGene::id)
                                                   .Field("name", &CfgGene::name)
                                                   .Field("page", &CfgGene::page)
                                                   .Field("bindId", &CfgGene::bindId)
                                                   .Field("ladder", &CfgGene::ladder)
                                                   .Field("typeId", &CfgGene::typeId)
                                                   .Field("upGrade", &CfgGene::upGrade)
                                                   .Field("advanced", &CfgGene::advanced)
                                                   .Field("isDominant", &CfgGene::isDominant);
    return fields;
}
