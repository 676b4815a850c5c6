// Where a buff came from.
#pragma once

#include <cstdint>

enum class BuffSource : int32_t {
    Default = 0,
    Skill = 1,
    Weapon = 2,
};
