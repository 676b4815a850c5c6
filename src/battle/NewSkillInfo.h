// The skill being added to a unit (Battlefield::AddSkill): buffs that react to NewSkill may raise
// its level before the skill is made.
#pragma once

#include <cstdint>

struct NewSkillInfo {
    int32_t skillId = 0;
    int32_t level = 0;

    void Upgrade(int32_t levels) { level += levels; }
};
