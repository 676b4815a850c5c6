// One past generation of the family line, stored in the player-data store under its Id (1 for
// the first generation, then 2, 3, ...). It holds its own copy of the hero's record, made when
// the generation ended, which no other holder shares. JSON members Id, Role (a nested object),
// CoupleAttributesId, IsClearance, RankLevel.
#pragma once

#include <cstdint>
#include <memory>

#include "data/Role.h"

namespace Server {

class Genealogy {
public:
    std::int32_t Id = 0;
    std::shared_ptr<Server::Role> Role;
    // A random id among the family-line bonus records.
    std::int32_t CoupleAttributesId = 0;
    bool IsClearance = false;
    // The level the hero reached.
    std::int32_t RankLevel = 0;

    // Equal when the fields are, the roles compared by their contents.
    bool operator==(const Genealogy& other) const;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Role", self.Role);
        visit("CoupleAttributesId", self.CoupleAttributesId);
        visit("IsClearance", self.IsClearance);
        visit("RankLevel", self.RankLevel);
    }
};

}  // namespace Server
