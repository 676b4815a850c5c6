// The kill hook of a slot skill: after a release, called once for every target entry (repeats
// included) whose unit was alive before the release and is dead after it.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class IUnit;
class SkillData;
class SkillReads;

class ISKillKiller : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "killer hook";

    virtual void OnKill(IUnit* killer, IUnit* dead, SkillData* data) = 0;
    // The skill arguments it can read, for the content check (SkillReads); none by default.
    virtual void Reads(SkillReads& /*reads*/) const {}
};
