// The agent runtime's step: episodes begin on adding, decisions come at the first step after
// the requester asks, observations are padded to the behaviour's size, a model is read once per
// asset, and agents that leave get nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/agents/Agent.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Log.h"
#include "platform/packages/ModelAsset.h"
#include "platform/scene/GameObject.h"
#include "testing/PlatformFixture.h"
#include "testing/PolicyModelFile.h"

namespace {

using platform::ActionBuffers;
using platform::AgentRuntime;
using platform::Log;
using platform::LogLevel;

// A requester the test works by hand: setting `ask` buys one decision.
class FlagRequester : public platform::DecisionRequester {
public:
    bool ask = false;
    bool ShouldRequestDecision(const platform::DecisionRequestContext&) override {
        // The flag is cleared as it is read, so one request is answered with true once, and later
        // steps hear false until the test sets it again.
        const bool answer = ask;
        ask = false;
        return answer;
    }
};

// Feeds the test's own observations to the runtime and keeps what comes back, so a test can set
// the inputs before a step and read the decisions after it.
class RecordingAgent : public platform::Agent {
public:
    RecordingAgent() {
        // 13 is the input count of the models used here. The three branches set the length of the
        // answer when there is no model; with a model the answer has one action per head, so
        // EchoModel gives two.
        GetBehaviorParameters().ObservationSize = 13;
        GetBehaviorParameters().BranchSizes = {11, 11, 11};
    }
    void CollectObservations(platform::VectorSensor& sensor) override {
        for (float v : observations)
            sensor.AddObservation(v);
    }
    void OnActionReceived(const ActionBuffers& actions) override {
        // The actions are copied out, so the tests can compare them after the step has ended.
        decisions.emplace_back(actions.DiscreteActions.begin(), actions.DiscreteActions.end());
        // The callback runs after the decision is recorded, so a callback that destroys another
        // agent still leaves this one's decision counted.
        if (onAction)
            onAction();
    }
    void OnEpisodeBegin() override { ++episodes; }

    std::vector<float> observations;
    std::vector<std::vector<int32_t>> decisions;
    std::function<void()> onAction;
    int episodes = 0;
};

class AgentRuntimeTest : public PlatformTest {
protected:
    // The agent is not yet known to the runtime: a test that wants it stepped must call
    // AgentRuntime::Add itself. The requester is passed as a plain pointer to a local of the test,
    // and may be null.
    RecordingAgent* NewAgent(platform::DecisionRequester* requester) {
        auto* agent = platform::GameObject::Create("agent")->AddComponent<RecordingAgent>();
        agent->SetDecisionRequester(requester);
        return agent;
    }
};

// A model whose first head picks the largest of inputs 0..10 and whose second reads input 12.
std::shared_ptr<const platform::ModelAsset> EchoModel() {
    // With inputs {0, 0, 4, 9, 1, ...} and 0.5 at position 12, the first head's rows repeat inputs
    // 0 to 10, and the 9 at index 3 wins. The second head compares a constant 0 with 0.5 and picks
    // 1, so the decision is {3, 1}. If input 12 is 0, the rows tie and the lower index 0 is kept.
    PolicyModelFile file;
    file.heads.push_back(
        PolicyModelFile::Make(11, 13, [](uint32_t o, uint32_t k) { return o == k ? 1.0f : 0.0f; }));
    file.heads.push_back(PolicyModelFile::Make(
        2, 13, [](uint32_t o, uint32_t k) { return o == 1 && k == 12 ? 1.0f : 0.0f; }));
    return platform::ModelAsset::Create("Test/Echo", file.Bytes());
}

TEST_F(AgentRuntimeTest, ADecisionComesAtTheFirstStepAfterTheRequest) {
    FlagRequester requester;
    RecordingAgent* agent = NewAgent(&requester);
    AgentRuntime::Add(agent);
    // Adding the same agent again must change nothing; a second entry would begin a second
    // episode.
    AgentRuntime::Add(agent);
    EXPECT_EQ(agent->episodes, 1) << "added once, begun once";

    agent->GetBehaviorParameters().SetModel(EchoModel());
    agent->observations = {0, 0, 4, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0.5f};
    AgentRuntime::Step();
    EXPECT_TRUE(agent->decisions.empty()) << "nothing asked";
    requester.ask = true;
    // Raising the flag delivers nothing by itself, since the requester is polled inside Step.
    EXPECT_TRUE(agent->decisions.empty());
    AgentRuntime::Step();
    ASSERT_EQ(agent->decisions.size(), 1u);
    EXPECT_EQ(agent->decisions[0], (std::vector<int32_t>{3, 1})) << "one action per head";
    AgentRuntime::Step();
    EXPECT_EQ(agent->decisions.size(), 1u) << "one decision per request";
}

TEST_F(AgentRuntimeTest, TheFrameDriverStepsTheRuntimeAfterUpdate) {
    platform::DecisionRequester everyOther;
    // With a period of 2, five frames cover step indices 0 to 4, and the even ones give three
    // decisions.
    everyOther.DecisionPeriod = 2;
    RecordingAgent* agent = NewAgent(&everyOther);
    AgentRuntime::Add(agent);
    StepFrames(5);
    EXPECT_EQ(AgentRuntime::StepCount(), 5);
    EXPECT_EQ(agent->decisions.size(), 3u) << "steps 0, 2 and 4";
}

TEST_F(AgentRuntimeTest, ObservationsArePaddedAndWithoutAModelEveryBranchIsZero) {
    FlagRequester requester;
    RecordingAgent* agent = NewAgent(&requester);
    AgentRuntime::Add(agent);
    requester.ask = true;
    AgentRuntime::Step();
    ASSERT_EQ(agent->decisions.size(), 1u);
    // One zero for each entry of BranchSizes.
    EXPECT_EQ(agent->decisions[0], (std::vector<int32_t>{0, 0, 0}));

    // No observations: 13 zeros, so the echo model's first head ties at 0 and its second reads 0.
    agent->GetBehaviorParameters().SetModel(EchoModel());
    requester.ask = true;
    AgentRuntime::Step();
    EXPECT_EQ(agent->decisions.back(), (std::vector<int32_t>{0, 0}));

    // Too many: the 14th is dropped with a warning, the first 13 are used.
    agent->observations = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 1, 99};
    // The capture has to exist before the step, because the warning is logged while the
    // observations are collected. In the step below, the 7 at index 10 wins the first head and the
    // 1 at index 12 wins the second.
    Log::Capture log;
    requester.ask = true;
    AgentRuntime::Step();
    EXPECT_EQ(agent->decisions.back(), (std::vector<int32_t>{10, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 observations past its size of 13 were dropped"));
}

TEST_F(AgentRuntimeTest, AModelIsReadOncePerAssetAndARefusedOneLeavesNoPolicy) {
    RecordingAgent* agent = NewAgent(nullptr);
    platform::BehaviorParameters& parameters = agent->GetBehaviorParameters();
    // These four bytes are just the magic, so the file gets past that check and is refused for
    // ending early.
    auto broken = platform::ModelAsset::Create("MLAgentModel/Broken", "KDPM");
    // Kept in a variable because each call of EchoModel creates a new asset, and the test needs to
    // set the same one twice.
    auto good = EchoModel();
    Log::Capture log;
    parameters.SetModel(broken);
    parameters.SetModel(broken);
    EXPECT_EQ(parameters.Policy(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u) << "one warning per asset";
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "MLAgentModel/Broken is refused (the file ends early"));

    parameters.SetModel(good);
    const platform::PolicyModel* read = parameters.Policy();
    ASSERT_NE(read, nullptr);
    // Clearing the model takes the policy away from the behaviour, but the parsed result must
    // survive for when the asset is set again.
    parameters.SetModel(nullptr);
    EXPECT_EQ(parameters.Policy(), nullptr);
    parameters.SetModel(good);
    EXPECT_EQ(parameters.Policy(), read) << "the same asset is not read again";
}

TEST_F(AgentRuntimeTest, AnAgentThatLeavesGetsNothingMore) {
    platform::DecisionRequester always;
    always.DecisionPeriod = 1;
    RecordingAgent* first = NewAgent(&always);
    RecordingAgent* second = NewAgent(&always);
    AgentRuntime::Add(first);
    AgentRuntime::Add(second);
    // The first destroys the second's node during the step: the second is skipped at once (a
    // decision delivered to it would be a use after free, which the sanitizer build reports).
    int secondDecisions = 0;
    // The count lives in the test and not in the agent, because `second` is gone after the step
    // and its own `decisions` can no longer be read.
    second->onAction = [&secondDecisions] { ++secondDecisions; };
    first->onAction = [second] {
        platform::GameObject::DestroyImmediate(&second->GetGameObject());
    };
    AgentRuntime::Step();
    EXPECT_EQ(first->decisions.size(), 1u);
    EXPECT_EQ(secondDecisions, 0);
    // Destroying the game object also took the agent off the runtime's list; the test makes no
    // call to remove it.
    EXPECT_FALSE(AgentRuntime::Contains(second));
    // The callback still holds the pointer to `second`, which is destroyed by now, so it is
    // dropped before anything could run it again.
    first->onAction = nullptr;
    platform::GameObject::DestroyImmediate(&first->GetGameObject());
    EXPECT_FALSE(AgentRuntime::Contains(first));
    // With both agents gone, this step just has to return without touching either.
    AgentRuntime::Step();
}

}  // namespace
