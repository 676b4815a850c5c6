/*
 * Pairs the JSON keys of a goods record with the members they fill, including three sizes that are
 * nested objects in the JSON.
 */
#include "config/CfgGift.h"

// The keys must be spelled exactly as in the data, "ckeckInDescp" included: an unmatched key is
// ignored silently, so renaming one here would leave its member empty without an error. A size is
// read from an object such as {"x": 80, "y": 60}. gid is text, but a bare number is taken as well,
// so 101 becomes "101".
const CfgFieldMap<CfgGift>& CfgGift::Fields() {
    static const CfgFieldMap<CfgGift> fields = CfgFieldMap<CfgGift>()
                                                   .Field("id", &CfgGift::id)
                                                   .Field("gid", &CfgGift::gid)
                                                   .Field("name", &CfgGift::name)
                                                   .Field("rarity", &CfgGift::rarity)
                                                   .Field("type", &CfgGift::type)
                                                   .Field("listType", &CfgGift::listType)
                                                   .Field("bagOtherOrder", &CfgGift::bagOtherOrder)
                                                   .Field("qualityPath", &CfgGift::qualityPath)
                                                   .Field("iconPath", &CfgGift::iconPath)
                                                   .Field("spinePath", &CfgGift::spinePath)
                                                   .Field("ckeckInDescp", &CfgGift::ckeckInDescp)
                                                   .Field("bagSize", &CfgGift::bagSize)
                                                   .Field("shopSize", &CfgGift::shopSize)
                                                   .Field("normalSize", &CfgGift::normalSize)
                                                   .Field("show", &CfgGift::show)
                                                   .Field("describe", &CfgGift::describe)
                                                   .Field("story", &CfgGift::story);
    return fields;
}
