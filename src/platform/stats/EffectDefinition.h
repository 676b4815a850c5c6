// A named effect of a definitions asset: its changes, in the order they are made. An effect
// with a lasting change stays on the set as an instance until it is removed; an effect of
// instant changes only leaves nothing behind.
#pragma once

#include <string>
#include <vector>

#include "platform/stats/EffectChange.h"

namespace platform {

struct EffectDefinition {
    // The most lasting changes one effect may make: an instance keeps what each gave inline.
    static constexpr int kMaxLasting = 8;

    std::string name;
    std::vector<EffectChange> changes;
    int lastingCount = 0;
};

}  // namespace platform
