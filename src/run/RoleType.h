// What stands in a battle cell: the hero and the boss come from role records, monsters and elites
// from the wave generator. The values are the ones the engine sees as a monster's role type.
#pragma once

#include <cstdint>

enum class RoleType : std::int32_t {
    None = 0,
    Player = 1,
    Monster = 2,
    Boss = 3,
    Elite = 4,
};
