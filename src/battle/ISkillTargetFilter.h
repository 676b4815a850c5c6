// The target filter of a slot skill: units for which IsFilter is true are left out of a release
// that takes all its candidates.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class IUnit;

class ISkillTargetFilter : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "target filter";

    virtual bool IsFilter(IUnit* unit) = 0;
};
