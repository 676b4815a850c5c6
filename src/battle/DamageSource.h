// What kind of hit a damage record carries. Buff damage (poison) runs without damage events and
// without life steal.
#pragma once

#include <cstdint>

enum class DamageSource : int32_t {
    Attack = 0,
    Skill = 1,
    Buff = 2,
};
