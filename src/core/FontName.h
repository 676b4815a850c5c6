// The fonts of the floating battle numbers, loaded as "Font/" + name.
#pragma once

struct FontName {
    static constexpr const char* CRIT_NUMBER = "CritFont";    // critical hits
    static constexpr const char* NORMAL_NUMBER = "NormalFont";  // other damage
    static constexpr const char* SKILL_NUMBER = "SkillFont";    // skill and buff damage
    static constexpr const char* HEAL_FONT = "HealFont";        // heals
};
