// The battle unit's passives by origin: a source that goes (an item taken off) takes its own.
#include <algorithm>

#include "run/KelvaroUnit.h"

void KelvaroUnit::RemovePassiveSkillsOf(const std::string& origin) {
    if (!mPassiveSkills || origin.empty())
        return;
    const auto removed = std::remove_if(
        mPassiveSkills->begin(), mPassiveSkills->end(),
        [&origin](const PassiveSkillStats& entry) { return entry.origin == origin; });
    if (removed == mPassiveSkills->end())
        return;
    mPassiveSkills->erase(removed, mPassiveSkills->end());
    SavePassiveSkills();
}
