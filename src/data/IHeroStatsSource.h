// How the save system reaches the hero's stats without knowing the battle: the battle side
// registers one source at start-up. With none registered there is no battlefield.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class StatSet;
}

class IHeroStatsSource {
public:
    virtual ~IHeroStatsSource() = default;

    // Whether the battle system has a current battlefield.
    virtual bool HasBattlefield() const = 0;
    // The stats set of the hero unit's cell when the hero unit is a KelvaroUnit; null when there
    // is no hero unit or it is another kind of unit.
    virtual platform::StatSet* KelvaroHeroStats() = 0;
    // The stream "stats" stores for the hero's set: by default the set's own save stream; the
    // battle side leaves out what it installs again with the hero.
    virtual std::vector<std::uint8_t> SaveHeroStats(platform::StatSet& stats);

    static IHeroStatsSource* Current();
    // Not owned; null removes it.
    static void SetCurrent(IHeroStatsSource* source);
};
