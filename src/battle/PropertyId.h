// The properties of a battle unit, read and written through IUnit. The unit maps each to a stat of
// its own; an id the unit has no stat for reads 0 and ignores writes. Command and configuration
// text name these values, so they are fixed.
// Rates documented as a fraction are used as they stand (0.05 is five per cent); those documented
// as a percent are multiplied by 0.01.
#pragma once

#include <cstdint>

namespace Battle {

enum class PropertyId : int32_t {
    ATTACK = 1,          // a unit's damage for a percent p is ceil(p * 0.01 * ATTACK)
    ATTACK_SPEED = 2,    // attacks per second
    ATTACK_TIMER = 3,
    ATTACK_VERTIGO_PER = 4,
    DEFEND = 5,
    CRIT_PER = 6,
    CRIT_DMG_PER = 7,
    DODGE = 8,
    SHIELD = 9,          // the shield amount the battle screen shows
    IMMUNE_PER = 10,
    MITIGATION_PER = 11,
    ATTACK_DMG_PER = 12,
    SKILL_DMG_PER = 13,
    HP = 101,            // 0 or less: the unit is dead
    HP_MAX = 102,
    HP_RE_SECOND = 103,
    HP_RE_SECOND_TIMER = 104,
    MP = 105,
    MP_MAX = 106,
    MP_RE_SECOND = 107,
    MP_RE_SECOND_TIMER = 108,
    SKILL_CD_PER = 109,  // cooldown reduction, fraction
    SUCK_BLOOD = 110,    // life steal, fraction of the damage dealt
    ReduceRate = 111,    // damage reduction of the damaged unit, fraction
    LUCKY = 112,
    HP_MAX_PER = 113,
    HP_RE_SECOND_PER = 114,
    MP_MAX_PER = 115,
    MP_RE_SECOND_PER = 116,
    SKILL_COST_REDUCE_Per = 117,  // MP-cost reduction, percent
    ATTACK_PER = 118,
    DE_REBLOOD_PER = 119,         // heal reduction, fraction
    SKILL_CD_SCEOND = 120,        // seconds added to every cooldown
    SHIELD_STATE_NUM = 121,       // above 0: the unit's shields are ignored
    SENIORITY = 122,
    ECHO_ATTACK_RATE = 123,
    REBLOOD_VALUE = 200,          // amount of the last heal
    ROUND_INDEX = 1000,
};

}  // namespace Battle
