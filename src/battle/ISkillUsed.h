// The hook a slot skill runs once after each release, with the releaser as the release left it.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class ISkillReleaser;
class SkillReads;

class ISkillUsed : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "use hook";

    virtual void OnUsed(ISkillReleaser* releaser) = 0;
    // The skill arguments it can read, for the content check (SkillReads); none by default.
    virtual void Reads(SkillReads& /*reads*/) const {}
};
