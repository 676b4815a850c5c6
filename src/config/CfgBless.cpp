/*
 * Pairs the JSON keys of a blessing with the members they fill.
 */
#include "config/CfgBless.h"

// rarity may be written as 2, 2.0 or "2", all of which give 2; 2.5 is refused because the member
// is a whole number.
const CfgFieldMap<CfgBless>& CfgBless::Fields() {
    static const CfgFieldMap<CfgBless> fields = CfgFieldMap<CfgBless>()
                                                    .Field("id", &CfgBless::id)
                                                    .Field("name", &CfgBless::name)
                                                    .Field("rarity", &CfgBless::rarity)
                                                    .Field("describe", &CfgBless::describe)
                                                    .Field("story", &CfgBless::story);
    return fields;
}
