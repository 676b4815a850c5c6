// How a filtered target search picks from its side (see Battlefield::GetTargets). None and Random
// give the whole side, dead units included. Stored in configuration assets, so the values are
// fixed.
#pragma once

#include <cstdint>

enum class SelectTargetFilter : int32_t {
    None = 0,
    Self = 1,
    Single = 2,
    MaxHp = 10,
    Random = 11,
    MinHp = 12,
    Damage = 13,  // the damaged unit of the current damage record
};
