// One bag entry, stored in the player-data store under its uid: the configuration record it is
// (equipment or another item kind) and its level. JSON members uid, cfgId, level.
#pragma once

#include <cstdint>

namespace Server {

class BagItem {
public:
    std::int32_t uid = 0;
    std::int32_t cfgId = 0;
    std::int32_t level = 0;

    bool operator==(const BagItem&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("uid", self.uid);
        visit("cfgId", self.cfgId);
        visit("level", self.level);
    }
};

}  // namespace Server
