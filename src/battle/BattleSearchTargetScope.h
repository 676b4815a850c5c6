// Where a configuration-table skill effect searches its targets (Battlefield::GetBattleUnit). The
// configuration tables store these values, so they are fixed.
#pragma once

#include <cstdint>

enum class BattleSearchTargetScope : int32_t {
    None = 0,                // the opposite camp
    SelfGroup = 1,           // the user's camp
    TargetGroup = 2,         // the opposite camp
    AllGroup = 3,            // both camps
    SkillTriggerOwner = 4,   // the units that triggered the skill, as given
    SkillCurrentTarget = 5,  // the targets of the previous effect, as given
};
