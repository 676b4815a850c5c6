// The run director's decision requester. With UsePeriod it follows the runtime's periodic rule;
// otherwise it answers true exactly once per RequestDecision flag set, clearing the flag as it
// answers, and false at every other step.
#pragma once

#include "platform/agents/DecisionRequester.h"

class EnemyWaveClearDecisionReq : public platform::DecisionRequester {
public:
    bool UsePeriod = false;
    bool RequestDecision = false;

    bool ShouldRequestDecision(const platform::DecisionRequestContext& context) override;
};
