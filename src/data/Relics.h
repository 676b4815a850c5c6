// What a dead hero left behind, stored in the player-data store under the hero's generation
// (seniority); a generation keeps at most one. JSON members in declaration order.
#pragma once

#include <cstdint>
#include <string>

namespace Server {

class Relics {
public:
    std::int32_t seniority = 0;
    std::string roleName;
    // The level at which the run ended.
    std::int32_t deadLevel = 0;
    std::int32_t skillId = 0;
    std::int32_t skillLevel = 0;
    std::string equipId;
    std::int32_t gold = 0;

    bool operator==(const Relics&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("seniority", self.seniority);
        visit("roleName", self.roleName);
        visit("deadLevel", self.deadLevel);
        visit("skillId", self.skillId);
        visit("skillLevel", self.skillLevel);
        visit("equipId", self.equipId);
        visit("gold", self.gold);
    }
};

}  // namespace Server
