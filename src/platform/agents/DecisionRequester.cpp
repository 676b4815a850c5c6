/*
 * Answers by remainder; raising periods below 1 to 1 avoids a division by zero.
 */
#include "platform/agents/DecisionRequester.h"

namespace platform {

bool DecisionRequester::ShouldRequestDecision(const DecisionRequestContext& context) {
    const int64_t period = DecisionPeriod < 1 ? 1 : DecisionPeriod;
    return context.StepCount % period == 0;
}

}  // namespace platform
