/*
 * Pairs the JSON keys of a piece of equipment with the members they fill, from plain numbers and
 * texts to the list of attribute pairs.
 */
#include "config/CfgEquip.h"

// Each attribute is an object: {"key": 3, "value": 1.5} becomes the pair (3, 1.5). The key must be
// a whole number, the value may have decimals.
const CfgFieldMap<CfgEquip>& CfgEquip::Fields() {
    static const CfgFieldMap<CfgEquip> fields = CfgFieldMap<CfgEquip>()
                                                    .Field("id", &CfgEquip::id)
                                                    .Field("name", &CfgEquip::name)
                                                    .Field("weaponsType", &CfgEquip::weaponsType)
                                                    .Field("equipType", &CfgEquip::equipType)
                                                    .Field("rarity", &CfgEquip::rarity)
                                                    .Field("attributes", &CfgEquip::attributes)
                                                    .Field("path", &CfgEquip::path)
                                                    .Field("story", &CfgEquip::story)
                                                    .Field("effectText", &CfgEquip::effectText);
    return fields;
}
