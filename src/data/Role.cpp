/*
 * Works out what a role record does not hold ready: the maxima with their percent bonus, the
 * damage bonus for a skill quality and the skill of the highest level.
 */
#include "data/Role.h"

#include <cmath>

namespace Server {

namespace {

// bonus is a fraction: base 150 with 0.125 makes 168.75, floored to 168.
std::int32_t Effective(std::int32_t base, float bonus) {
    const float base32 = static_cast<float>(base);
    return static_cast<std::int32_t>(std::floor(base32 + bonus * base32));
}

}  // namespace

std::int32_t Role::GetHpMax() const {
    return Effective(HpMax, HpMaxP);
}
std::int32_t Role::GetMpMax() const {
    return Effective(MpMax, MpMaxP);
}

float Role::GetSkillDmgPer(std::int32_t quality) const {
    switch (quality) {
        case 0:
            return RedDamage;
        case 1:
            return GreenDamage;
        case 2:
            return BlueDamage;
        case 3:
            return PurpleDamage;
        case 4:
            return YellowDamage;
        default:
            return 0.0f;
    }
}

// The quality numbers must match those in GetSkillDmgPer, or a bonus would be read back under
// another quality.
void Role::AddSkillDmgPer(std::int32_t quality, float value) {
    switch (quality) {
        case 0:
            RedDamage += value;
            break;
        case 1:
            GreenDamage += value;
            break;
        case 2:
            BlueDamage += value;
            break;
        case 3:
            PurpleDamage += value;
            break;
        case 4:
            YellowDamage += value;
            break;
        default:
            break;
    }
}

// The strict comparison keeps the earlier of equals: levels 2, 5, 5 give index 1. The pointer
// leads into ListSkill, so adding or removing skills can invalidate it.
const Skill* Role::MaxLevelSkill() const {
    const Skill* best = nullptr;
    for (const Skill& skill : ListSkill) {
        if (best == nullptr || skill.Level > best->Level)
            best = &skill;
    }
    return best;
}

}  // namespace Server
