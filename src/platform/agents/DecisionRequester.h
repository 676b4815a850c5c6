// Decides, at each runtime step, whether its agent asks for a decision. The base rule is
// periodic: a decision at every step whose count is a multiple of DecisionPeriod (a period below
// 1 counts as 1), so the first step (count 0) always decides. Subclasses replace the rule.
#pragma once

#include <cstdint>

namespace platform {

struct DecisionRequestContext {
    // Steps the runtime has completed before this one.
    int64_t StepCount = 0;
};

class DecisionRequester {
public:
    virtual ~DecisionRequester() = default;

    int32_t DecisionPeriod = 5;

    virtual bool ShouldRequestDecision(const DecisionRequestContext& context);
};

}  // namespace platform
