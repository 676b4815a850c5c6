// One owned gene, kept in the save file's list "Gene": the gene row's id, its level (1 when
// bought), its advanced level and the advert counter of the gene screens. JSON members in that
// order.
#pragma once

#include <cstdint>
#include <string>

namespace Server {

class Gene {
public:
    std::string Id;
    std::int32_t Level = 0;
    std::int32_t AdvancedLevel = 0;
    std::int32_t Ad = 0;

    bool operator==(const Gene&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Level", self.Level);
        visit("AdvancedLevel", self.AdvancedLevel);
        visit("Ad", self.Ad);
    }
};

}  // namespace Server
