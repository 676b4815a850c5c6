// One stat of a definitions asset: its name, starting value and range, and optionally a formula
// (a derived stat reads formula + an offset that writes set) and a regeneration rate per second of
// scaled time (an expression over the same set), with whether regeneration starts switched on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/stats/StatBound.h"
#include "platform/stats/StatExpression.h"

namespace platform {

struct StatDefinition {
    std::string name;
    int32_t nameId = -1;
    float value = 0.0f;
    StatBound min;
    StatBound max;
    std::shared_ptr<const StatExpression> formula;
    std::shared_ptr<const StatExpression> regen;
    bool regenEnabled = false;
};

}  // namespace platform
