// A monster's race, as its Monster row's raceType and the qualities of the boss's skills number
// them.
#pragma once

#include <cstdint>

enum class EnemyRaceType : std::int32_t {
    None = -1,
    Red = 0,
    Green = 1,
    Blue = 2,
    Purple = 3,
    Yellow = 4,
};
