// Carries a change of the hero record over to the hero's engine unit: every stat that the
// level-up and the attribute table can change grows on the unit's cell by exactly what the
// record's field grew, so the values shown change at once and the next copy of the cell's stats
// back into the record keeps them. Without a hero unit nothing happens.
#pragma once

#include "data/Role.h"

class HeroUpgradeSync {
public:
    static void Apply(const Server::Role& before, const Server::Role& after);
};
