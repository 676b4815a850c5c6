/*
 * Tracks one passive's age as a gain time on the battle clock and converts it to and from a
 * remaining lifetime for the save. A live entry is judged by the difference between the clock and
 * activeTime, so restoring one means choosing an activeTime that yields the same remainder.
 */
#include "run/PassiveSkillStats.h"

#include <algorithm>

#include "battle/BattleClock.h"
#include "config/ConfigSystem.h"
#include "config/Skill.h"
#include "core/Global.h"

PassiveSkillStats::PassiveSkillStats(const QuarnConfig::Skill* row)
    : skill(row), activeTime(Now()) {
    if (row != nullptr)
        skillId = row->id();
}

PassiveSkillStats::PassiveSkillStats(const PassiveSkillStats& other)
    : skill(other.skill),
      skillId(other.skillId),
      triggerCount(other.triggerCount),
      activeTime(other.activeTime),
      origin(other.origin) {
    // Only copy construction repairs a missing row; the defaulted assignment copies a null as it
    // is.
    if (skill == nullptr && Global::Cfg != nullptr)
        skill = Global::Cfg->GetCfgSkill(skillId);
}

float PassiveSkillStats::Now() {
    return BattleClock::Now();
}

bool PassiveSkillStats::IsExpired(float now) const {
    // The comparison is strict: a lifetime of 60 still holds at exactly 60 seconds.
    return skill != nullptr && skill->passive_lifetime() > 0 &&
           now - activeTime > static_cast<float>(skill->passive_lifetime());
}

PassiveSkillSave PassiveSkillStats::ToSave(float now) const {
    PassiveSkillSave saved;
    saved.skillId = skillId;
    saved.triggerCount = triggerCount;
    saved.origin = origin;
    if (skill != nullptr && skill->passive_lifetime() > 0) {
        // Gained at 10 with a lifetime of 60, an entry saved at 50 has 20 left. An overdue one is
        // stored as 0, because a negative value would read as no limit.
        saved.remainingTime =
            std::max(0.0f, static_cast<float>(skill->passive_lifetime()) - (now - activeTime));
    }
    return saved;
}

PassiveSkillStats PassiveSkillStats::FromSave(const PassiveSkillSave& saved, float now) {
    PassiveSkillStats entry;
    entry.skillId = saved.skillId;
    entry.triggerCount = saved.triggerCount;
    entry.origin = saved.origin;
    entry.activeTime = now;
    if (Global::Cfg != nullptr)
        entry.skill = Global::Cfg->GetCfgSkill(saved.skillId);
    // With 20 of 60 seconds left and the clock at 5, activeTime becomes -35, so expiry comes after
    // 25. A negative remainder keeps the gain time at now, which grants the full lifetime.
    if (entry.skill != nullptr && entry.skill->passive_lifetime() > 0 && saved.remainingTime >= 0)
        entry.activeTime =
            now - (static_cast<float>(entry.skill->passive_lifetime()) - saved.remainingTime);
    return entry;
}
