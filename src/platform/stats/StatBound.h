// One end of a stat's range: a fixed number, or an expression over the stat's own set (the
// maximum of "Hp" follows "HpMaxReal"). Writing a minimum or maximum makes it a number.
#pragma once

#include <memory>

#include "platform/stats/StatExpression.h"

namespace platform {

struct StatBound {
    float number = 0.0f;
    // Shared by every set made from the same definitions; null for a fixed number.
    std::shared_ptr<const StatExpression> expression;
};

}  // namespace platform
