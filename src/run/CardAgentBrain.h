// The run director: an agent of the agent runtime that decides, after each won fight, whether an
// extra card package drops, whether an elite room follows and whether a battle shop opens. It
// lives on a node kept for the whole run, created at start-up and added to the runtime, which
// begins its episode (and so sets the instance) before the first panel opens.
//
// Contract:
// - GetInst: the instance of the last episode begun; null before one, and once its node is gone.
//   Every reader tests for it: CurrentDecision gives all zeros without a director or a decision.
// - SetAgentModel(model): the model goes to the behaviour settings (read once per asset) and to
//   OfflineModels[0]. None, or a file the runtime refuses, sets witoutModel and CurModelIndex 1
//   (shown as "M1"); a model read well changes neither.
// - RequestAgentAction: without a model (witoutModel, or no model read at all) the random rule
//   decides at once: for card, enemy and shop in turn, r in [0, 10); r above 0 gives 0, r of 0
//   gives a draw in [1, 11). Otherwise the requester is flagged and OnAgentAction becomes the
//   pending callback: the runtime's next step observes, runs the model and delivers the actions.
// - RequestAction(onReceive): flags the requester with onReceive as the pending callback.
// - OnActionReceived: branches 0, 1 and 2 (2 only when there are three, else 0); with a pending
//   callback logs the info "OnActionReceived(<card>,<enemy>" and calls it (it stays set), else
//   logs the error "OnReceive Callback is Null!" and the decision is unchanged.
// - OnAgentAction: sends "action_received" {"playeraction", "enemyaction", "shopaction"}, then
//   CurrentAgent becomes that decision.
// - CollectObservations: nothing without a battlefield and a hero unit; otherwise 13 values, in
//   order: hero seniority, PulseNum, BattleNum, RankNum, Rank, hero RaceId, Gold, cards and
//   packages on the card table, EliteRoomCount, SkillCardCount, hero HP / max(1, HP max) x 100,
//   the saved "newbie_card_index" (1 when absent). The 1st, 6th, 8th and 9th read 0 outside
//   IsInBattle(). The prologue saves its card choice before the battle screen opens and nothing
//   changes it during a fight, so the saved value is read at the first observation after each
//   SetAgentModel (each opening of the battle screen) and episode begin, not at every decision:
//   a read from the save allocates.
// - IsInBattle: the battle system has a battlefield whose round is running.
// - DecisionWatch: when set, called with the director and the decision each time OnAgentAction
//   has applied one (the scripted player's director log); unset by default.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/agents/Agent.h"
#include "platform/packages/ModelAsset.h"
#include "run/EnemyWaveClearDecisionReq.h"
#include "run/SimpleAgent.h"

class CardAgentBrain : public platform::Agent {
public:
    using OnReceive = std::function<void(int32_t, int32_t, int32_t)>;
    using DecisionWatch = std::function<void(CardAgentBrain&, const SimpleAgent&)>;

    static constexpr const char* kModelLocation = "MLAgentModel/PlayerFighter";
    static constexpr int32_t kObservationSize = 13;
    static constexpr int32_t kBranchSize = 11;

    CardAgentBrain();

    std::vector<std::shared_ptr<const platform::ModelAsset>> OfflineModels;
    platform::BehaviorParameters* behaviorParameters = nullptr;
    static CardAgentBrain* mInst;
    EnemyWaveClearDecisionReq decisionReq;
    OnReceive mCurOnReceive;
    std::optional<SimpleAgent> CurrentAgent;
    int32_t CurModelIndex = 0;
    bool witoutModel = false;

    void RequestAgentAction();
    void SetAgentModel(std::shared_ptr<const platform::ModelAsset> model);
    void OnAgentAction(int32_t playerAction, int32_t enemyAction, int32_t battleShopAction);
    void RequestAction(OnReceive onReceive);
    static CardAgentBrain* GetInst() { return mInst; }
    static bool IsInBattle();
    // The latest decision of the director; all zeros without a director or a decision.
    static SimpleAgent CurrentDecision();
    // True when the model decides, false when the random rule does.
    bool DecidesByModel() const;
    static DecisionWatch decisionWatch;

    void CollectObservations(platform::VectorSensor& sensor) override;
    void OnActionReceived(const platform::ActionBuffers& actions) override;
    void OnEpisodeBegin() override;

protected:
    void OnDestroy() override;

private:
    std::optional<int32_t> _newbieCardIndex;
};
