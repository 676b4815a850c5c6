// An agent of the runtime (AgentRuntime.h): a behaviour that observes, receives discrete actions
// and begins episodes. Its owner adds it to the runtime, which begins its first episode then;
// destroying its node takes it out of the runtime.
//
// Hooks, called by the runtime only:
// - CollectObservations(sensor): the agent adds its observations, as floats.
// - OnActionReceived(actions): the decision, one int per branch.
// - OnEpisodeBegin(): a new episode starts (once when added).
// The decision requester is the agent's own, not owned here; without one it never decides.
#pragma once

#include "platform/agents/ActionBuffers.h"
#include "platform/agents/BehaviorParameters.h"
#include "platform/agents/DecisionRequester.h"
#include "platform/agents/VectorSensor.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Agent : public Behaviour {
public:
    BehaviorParameters& GetBehaviorParameters() { return _behaviorParameters; }
    const BehaviorParameters& GetBehaviorParameters() const { return _behaviorParameters; }
    DecisionRequester* GetDecisionRequester() const { return _decisionRequester; }
    void SetDecisionRequester(DecisionRequester* requester) { _decisionRequester = requester; }

    virtual void CollectObservations(VectorSensor& sensor) { (void)sensor; }
    virtual void OnActionReceived(const ActionBuffers& actions) { (void)actions; }
    virtual void OnEpisodeBegin() {}

protected:
    Agent() = default;
    void OnDestroy() override;

private:
    BehaviorParameters _behaviorParameters;
    DecisionRequester* _decisionRequester = nullptr;
};

}  // namespace platform
