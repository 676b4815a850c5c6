// The damage hook of a slot skill: the skill's damage effects let it change the amount they are
// about to deal to a unit.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/IBehaviour.h"

class IUnit;
class SkillData;
class SkillReads;

class ISkillDamage : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "damage hook";

    virtual void OnDamage(SkillData* data, IUnit* damaged, int32_t& damage) = 0;
    // The skill arguments it can read, for the content check (SkillReads); none by default.
    virtual void Reads(SkillReads& /*reads*/) const {}
};
