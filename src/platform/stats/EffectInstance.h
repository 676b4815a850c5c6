// An effect that stays on a set (detail header of platform/stats): its definition, its origin
// (empty: none) and what each of its lasting changes actually gave, so that removal gives back
// exactly that, whatever has become of the source since.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/stats/EffectDefinition.h"

namespace platform {

struct EffectInstance {
    struct Given {
        int32_t statId = -1;
        float delta = 0.0f;
    };

    const EffectDefinition* definition = nullptr;
    std::string origin;
    std::array<Given, EffectDefinition::kMaxLasting> given{};
    int givenCount = 0;
};

}  // namespace platform
