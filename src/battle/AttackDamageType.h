// Whether an attack or a damage hits one unit (Single, the first unit of the side) or the whole
// side (Group). Default behaves as Single. Stored in configuration assets, so the values are fixed.
#pragma once

#include <cstdint>

enum class AttackDamageType : uint8_t {
    Default = 0,
    Single = 1,
    Group = 2,
};
