// A hero's slot skill: which CfgSkill record it is, that record's colour (quality) copied when
// the skill is made, and its level. Its JSON members are SkillId, Quality and Level.
#pragma once

#include <cstdint>

namespace Server {

class Skill {
public:
    std::int32_t SkillId = 0;
    std::int32_t Quality = 0;
    std::int32_t Level = 0;

    bool operator==(const Skill&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("SkillId", self.SkillId);
        visit("Quality", self.Quality);
        visit("Level", self.Level);
    }
};

}  // namespace Server
