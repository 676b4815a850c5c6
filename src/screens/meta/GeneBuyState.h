// What buying a gene would do now: unlock it, raise its level, break through its level cap, or
// nothing more.
#pragma once

#include <cstdint>

enum class GeneBuyState : std::int32_t {
    Unlock = 0,
    Upgrade = 1,
    Advanced = 2,
    Max = 3,
};
