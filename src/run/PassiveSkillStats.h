// The state of one passive skill a unit holds: its configuration-table row, its uses so far and
// when it was gained on the game clock (the engine's battle clock), plus the origin its effects
// are tagged with (empty: none).
//
// The copy looks the row up by skill id when the copied entry has none (an entry read back from
// the save has only the id). ToSave and FromSave turn the gained time into the lifetime left and
// back, against the clock reading given, so a lifetime survives a restart of the clock.
#pragma once

#include <cstdint>
#include <string>

#include "run/PassiveSkillSave.h"

namespace QuarnConfig {
class Skill;
}

class PassiveSkillStats {
public:
    PassiveSkillStats() = default;
    // Gained now; a null row gives an entry without id.
    explicit PassiveSkillStats(const QuarnConfig::Skill* row);
    PassiveSkillStats(const PassiveSkillStats& other);
    PassiveSkillStats& operator=(const PassiveSkillStats&) = default;

    // The game clock the lifetimes run on, in seconds.
    static float Now();

    // True when the row gives the skill a lifetime and more than that has passed since its gain.
    bool IsExpired(float now) const;

    PassiveSkillSave ToSave(float now) const;
    static PassiveSkillStats FromSave(const PassiveSkillSave& saved, float now);

    const QuarnConfig::Skill* skill = nullptr;
    std::string skillId;
    std::int32_t triggerCount = 0;
    float activeTime = 0.0f;
    std::string origin;
};
