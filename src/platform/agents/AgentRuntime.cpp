/*
 * Runs the agents' decision loop over one process-wide state: a list of unowned agents, a step
 * counter, and a sensor and action buffer reused for each decision. The first agent added installs
 * the frame hook, and each step then asks the listed agents in turn whether they want a decision.
 * Agents may come and go from inside their own hooks, so the list keeps its positions while a step
 * is running.
 */
#include "platform/agents/AgentRuntime.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/agents/Agent.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

struct RuntimeState {
    std::vector<Agent*> agents;  // null where one left during a step
    int64_t stepCount = 0;
    int hookId = -1;
    // Depth of running steps rather than a flag, so a step called from within another does not
    // sweep the list under the outer loop.
    int stepping = 0;
    VectorSensor sensor;
    std::vector<int32_t> actions;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void Decide(RuntimeState& s, Agent& agent) {
    BehaviorParameters& parameters = agent.GetBehaviorParameters();
    const size_t size =
        parameters.ObservationSize > 0 ? static_cast<size_t>(parameters.ObservationSize) : 0;
    s.sensor.Reset(size);
    agent.CollectObservations(s.sensor);
    if (s.sensor.Dropped() > 0) {
        Log::Warning("Agent " + agent.GetGameObject().Name() + ": " +
                     std::to_string(s.sensor.Dropped()) + " observations past its size of " +
                     std::to_string(size) + " were dropped");
    }
    s.sensor.PadWithZeros();

    const PolicyModel* policy = parameters.Policy();
    // A policy's head count takes precedence over the configured branch sizes.
    const size_t branches = policy != nullptr ? policy->HeadCount() : parameters.BranchSizes.size();
    // The buffer only grows here, so it can be longer than this agent needs; the spans below are
    // cut to its branches.
    if (s.actions.size() < branches)
        s.actions.resize(branches);
    // Clears what the previous agent's decision left behind.
    std::fill(s.actions.begin(), s.actions.begin() + static_cast<std::ptrdiff_t>(branches), 0);
    if (policy != nullptr)
        policy->Decide(s.sensor.Observations(), {s.actions.data(), branches});
    agent.OnActionReceived(ActionBuffers{{s.actions.data(), branches}});
}

}  // namespace

void AgentRuntime::Add(Agent* agent) {
    RuntimeState& s = State();
    if (agent == nullptr || Contains(agent))
        return;
    // The agent is listed before its episode begins, so its hook already finds it in the runtime.
    s.agents.push_back(agent);
    if (s.hookId < 0)
        s.hookId = FrameDriver::AddHook(FramePhase::AfterUpdate, [] { Step(); });
    agent->OnEpisodeBegin();
}

void AgentRuntime::Remove(Agent* agent) {
    RuntimeState& s = State();
    auto it = std::find(s.agents.begin(), s.agents.end(), agent);
    // The null test matters during a step, when a search for null could match a vacated slot.
    if (it == s.agents.end() || agent == nullptr)
        return;
    // Erasing now would shift later agents down and make the running loop skip one.
    if (s.stepping > 0) {
        *it = nullptr;
    } else {
        s.agents.erase(it);
    }
}

bool AgentRuntime::Contains(const Agent* agent) {
    const RuntimeState& s = State();
    return agent != nullptr && std::find(s.agents.begin(), s.agents.end(), agent) != s.agents.end();
}

void AgentRuntime::Step() {
    RuntimeState& s = State();
    const DecisionRequestContext context{s.stepCount};
    // The count is fixed up front, and the loop goes by index because an agent added meanwhile may
    // reallocate the list.
    const size_t count = s.agents.size();
    // A hook that throws reaches the frame driver, which logs it; the step still ends as a step.
    struct StepScope {
        RuntimeState& s;
        explicit StepScope(RuntimeState& state) : s(state) { ++s.stepping; }
        ~StepScope() {
            // Only the outermost step removes the vacated slots, and it does so even when a hook
            // throws.
            if (--s.stepping == 0)
                std::erase(s.agents, nullptr);
            ++s.stepCount;
        }
    } scope(s);
    for (size_t i = 0; i < count; ++i) {
        Agent* agent = s.agents[i];
        if (agent == nullptr || !agent->IsActiveAndEnabled())
            continue;
        DecisionRequester* requester = agent->GetDecisionRequester();
        if (requester == nullptr || !requester->ShouldRequestDecision(context))
            continue;
        Decide(s, *agent);
    }
}

int64_t AgentRuntime::StepCount() {
    return State().stepCount;
}

void AgentRuntime::ResetForTests() {
    RuntimeState& s = State();
    if (s.hookId >= 0)
        FrameDriver::RemoveHook(s.hookId);
    s.agents.clear();
    s.stepCount = 0;
    // Marks the hook as absent, so the next agent added installs it again.
    s.hookId = -1;
    s.stepping = 0;
    s.actions.clear();
    s.sensor.Reset(0);
}

}  // namespace platform
