// Which side a target search looks at: Own is the searcher's camp, Enemy the opposite one;
// Default and All mean both camps for filtered searches and the opposite camp for attacks.
// Stored in configuration assets and command text, so the values are fixed.
#pragma once

#include <cstdint>

enum class SelectTargetType : uint8_t {
    Default = 0,
    Own = 1,
    Enemy = 2,
    All = 3,
};
