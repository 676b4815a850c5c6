// The two sides of a fight. A unit belongs to Player or Enemy for its whole life; All is only a
// query argument (both camps, Player first).
#pragma once

#include <cstdint>

enum class CampType : int32_t {
    Player = 1,
    Enemy = 2,
    All = 3,
};
