// The hook a slot skill runs once after each release, with the releaser as the release left it.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class ISkillReleaser;

class ISkillUsed : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "use hook";

    virtual void OnUsed(ISkillReleaser* releaser) = 0;
};
