/*
 * Gates the director's decisions by period or one-shot flag; requests repeated before one step
 * merge into one.
 */
#include "run/EnemyWaveClearDecisionReq.h"

bool EnemyWaveClearDecisionReq::ShouldRequestDecision(
    const platform::DecisionRequestContext& context) {
    if (UsePeriod)
        return DecisionRequester::ShouldRequestDecision(context);
    const bool requested = RequestDecision;
    RequestDecision = false;
    return requested;
}
