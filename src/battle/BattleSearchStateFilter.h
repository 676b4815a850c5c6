// The order of a configuration-table skill's target search (Battlefield::GetBattleUnit). The
// configuration text names these values in lower case, so names and values are fixed.
#pragma once

#include <cstdint>

enum class BattleSearchStateFilter : int32_t {
    None = 0,  // finds nothing
    all = 1,
    random = 2,
    less_hp = 3,
    more_hp = 4,
};
