// One effect of a slot skill: the skill releaser calls it once for each live target of a release,
// in the order of the skill asset's effect list. Effects read their numbers from the skill's
// arguments (SkillData::GetArg), whose cursor starts over at each target.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class ISkillReleaser;
class IUnit;
class SkillData;
class SkillReads;

class ISkillEffect : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "skill effect";

    virtual void OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) = 0;
    // The skill arguments it can read, for the content check (SkillReads); none by default.
    virtual void Reads(SkillReads& /*reads*/) const {}
};
