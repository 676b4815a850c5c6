// The battle engine's own events, raised on one unit at a time. Buff and rule timings store these
// values, so they are fixed.
// - Immediate and None are never raised: as a removal timing Immediate removes a rule right after
//   its first firing; as a trigger timing None fires a buff or rule once when it is added.
// - DestroyShield, Crit and DropEquip are never raised by the engine itself; only a skill effect
//   that raises a configured event can raise them.
#pragma once

#include <cstdint>

enum class EventType : int32_t {
    Immediate = -1,
    None = 0,
    CalcDamage = 1,
    CauseDamage = 2,
    BeHarm = 3,
    Attack = 4,
    NewSkill = 5,
    RoundStart = 6,
    RoundEnd = 7,
    UseSkill = 8,
    DestroyShield = 9,
    UsedSkill = 10,
    Dead = 11,
    TeamAttack = 12,
    TeamUsedSkill = 13,
    AttackBefore = 14,
    BeHarmBefore = 15,
    Crit = 16,
    DropEquip = 17,
    AttackAfter = 18,
    ReBlood = 19,
    AddSameAbnormal = 20,
    AddNewAbnormal = 21,
};
