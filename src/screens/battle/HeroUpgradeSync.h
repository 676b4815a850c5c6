// Carries a change of the hero record over to the hero's engine unit: every stat that the
// level-up and the attribute table can change ends up grown on the unit's cell by exactly what the
// record's field grew, so the values shown change at once and the next copy of the cell's stats
// back into the record keeps them. What already reached the unit on its own (the attribute
// table's changes do, while the battlefield has the hero) is not added a second time. Without a
// hero unit nothing happens.
#pragma once

#include <array>

#include "data/Role.h"

class HeroUpgradeSync {
public:
    // The record and the unit's stats before the change.
    struct Snapshot {
        Server::Role record;
        std::array<float, 31> stats{};
        bool hasUnit = false;
    };

    static Snapshot Take(const Server::Role& record);
    static void Apply(const Snapshot& before, const Server::Role& after);
};
