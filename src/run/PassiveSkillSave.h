// The saved form of one passive skill of the hero ("player_passive_skill" holds a list of them):
// its skill id, its uses so far, the seconds of lifetime it had left when saved (-1: no limit),
// and the origin its effects are tagged with. A lifetime is kept as what remains rather than as
// a clock reading, since the game clock starts again at every launch.
#pragma once

#include <cstdint>
#include <string>

struct PassiveSkillSave {
    std::string skillId;
    std::int32_t triggerCount = 0;
    float remainingTime = -1.0f;
    std::string origin;

    bool operator==(const PassiveSkillSave&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("skillId", self.skillId);
        visit("triggerCount", self.triggerCount);
        visit("remainingTime", self.remainingTime);
        visit("origin", self.origin);
    }
};
