// The abnormal states: the buffs whose id is above 12000. A state buff carries the state's value as
// its id and the enumerator's name as its name.
#pragma once

#include <cstdint>

enum class AbnormalStateType : int32_t {
    Burn = 12001,
    Toxin = 12002,
    Frozen = 12003,       // no normal attack, no slot skill
    Silent = 12004,       // no slot skill
    Vertigo = 12005,
    Weak = 12006,
    Replacement = 12007,  // dodges
    Backlight = 12008,    // sends the current damage back
};

// A buff id above this is an abnormal state.
inline constexpr int32_t kAbnormalStateIdFloor = 12000;
