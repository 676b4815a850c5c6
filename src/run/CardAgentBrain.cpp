/*
 * Chooses three numbers, for card, enemy and shop, and keeps the latest set as the current
 * decision. With a usable policy, a request raises the decision flag and stores a callback, which
 * OnActionReceived later calls with the model's branches; without one, the numbers are drawn at
 * random and stored at once. CollectObservations feeds the model a list whose order and length
 * must match what it expects. Static access goes through mInst, set when an episode begins and
 * cleared on destruction, so CurrentDecision gives a default value outside that span.
 */
#include "run/CardAgentBrain.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/AnalyticsProperties.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/IDirectorBattleSource.h"
#include "run/cards/CardWorldManager.h"

CardAgentBrain* CardAgentBrain::mInst = nullptr;
// Optional observer, called after each new decision has been stored.
CardAgentBrain::DecisionWatch CardAgentBrain::decisionWatch;

namespace {

// The random rule for one action: nothing nine times in ten, else 1 to 10.
int32_t RandomAction() {
    // The first draw is 0 to 9 and passes just on 0, so each action from 1 to 10 comes up once in
    // a hundred on average.
    return platform::Random::Range(0, 10) > 0 ? 0 : platform::Random::Range(1, 11);
}

// Reading must not create entries: the director may observe before the save is loaded.
int32_t PlayerValue(int32_t id) {
    return Server::DataMgr::IsFindItem<int32_t>(id) ? Server::DataMgr::Get<int32_t>(id) : 0;
}

}  // namespace

CardAgentBrain::CardAgentBrain() : OfflineModels(1) {
    behaviorParameters = &GetBehaviorParameters();
    // Must equal the number of values CollectObservations adds, thirteen on a full pass; adding or
    // dropping one there means changing this too.
    behaviorParameters->ObservationSize = kObservationSize;
    behaviorParameters->BranchSizes = {kBranchSize, kBranchSize, kBranchSize};
    SetDecisionRequester(&decisionReq);
}

void CardAgentBrain::OnDestroy() {
    // A newer agent may have taken over mInst by now, and its entry must not be wiped.
    if (mInst == this)
        mInst = nullptr;
    Agent::OnDestroy();
}

void CardAgentBrain::OnEpisodeBegin() {
    mInst = this;
    // Clearing the flag does not force the model path: DecidesByModel also asks for a policy, so
    // an agent without one still draws at random.
    witoutModel = false;
    _newbieCardIndex.reset();
}

void CardAgentBrain::SetAgentModel(std::shared_ptr<const platform::ModelAsset> model) {
    // Comes before the move into OfflineModels below, which leaves this pointer empty.
    behaviorParameters->SetModel(model);
    _newbieCardIndex.reset();
    OfflineModels[0] = std::move(model);
    // A refused file is no model at all: nothing of it is used.
    witoutModel = behaviorParameters->Policy() == nullptr;
    if (witoutModel)
        CurModelIndex = 1;
}

bool CardAgentBrain::DecidesByModel() const {
    return !witoutModel && behaviorParameters->Policy() != nullptr;
}

void CardAgentBrain::RequestAgentAction() {
    if (!DecidesByModel()) {
        const int32_t card = RandomAction();
        const int32_t enemy = RandomAction();
        const int32_t shop = RandomAction();
        // On this path the decision is ready when the method returns. On the model path it arrives
        // later, and CurrentAgent keeps its old value until then.
        OnAgentAction(card, enemy, shop);
        return;
    }
    decisionReq.RequestDecision = true;
    mCurOnReceive = [this](int32_t card, int32_t enemy, int32_t shop) {
        OnAgentAction(card, enemy, shop);
    };
}

// Replaces any callback still waiting, so the latest request wins. It does not check for a policy
// and has no random fallback, unlike RequestAgentAction.
void CardAgentBrain::RequestAction(OnReceive onReceive) {
    decisionReq.RequestDecision = true;
    mCurOnReceive = std::move(onReceive);
}

void CardAgentBrain::OnActionReceived(const platform::ActionBuffers& actions) {
    const int32_t card = actions.Discrete(0);
    const int32_t enemy = actions.Discrete(1);
    // A model with just two branches is accepted; its shop action counts as 0.
    const int32_t shop = actions.BranchCount() >= 3 ? actions.Discrete(2) : 0;
    // An action that nobody asked for is logged and dropped, leaving the current decision
    // unchanged.
    if (!mCurOnReceive) {
        platform::Log::Error("OnReceive Callback is Null!");
        return;
    }
    platform::Log::Info("OnActionReceived(" + std::to_string(card) + "," + std::to_string(enemy));
    // A copy: the callback may hand the director a new one while it runs.
    const OnReceive onReceive = mCurOnReceive;
    // The stored callback is not cleared, so another action without a new request reaches it
    // again.
    onReceive(card, enemy, shop);
}

void CardAgentBrain::OnAgentAction(int32_t playerAction, int32_t enemyAction,
                                   int32_t battleShopAction) {
    if (Global::analysisSys != nullptr) {
        const AnalyticsProperties properties = {{"playeraction", playerAction},
                                                {"enemyaction", enemyAction},
                                                {"shopaction", battleShopAction}};
        Global::analysisSys->SendEvent("action_received", &properties);
    }
    // Stored before the observer runs, so the observer sees the new decision here as well.
    CurrentAgent = SimpleAgent(playerAction, enemyAction, battleShopAction);
    if (decisionWatch)
        decisionWatch(*this, *CurrentAgent);
}

bool CardAgentBrain::IsInBattle() {
    const Battlefield* battlefield = IDirectorBattleSource::Current().CurrentBattlefield();
    return battlefield != nullptr && battlefield->IsStart();
}

SimpleAgent CardAgentBrain::CurrentDecision() {
    // Covers both no live agent and an agent that has not decided yet.
    if (mInst == nullptr || !mInst->CurrentAgent)
        return SimpleAgent();
    return *mInst->CurrentAgent;
}

void CardAgentBrain::CollectObservations(platform::VectorSensor& sensor) {
    const IDirectorBattleSource& battle = IDirectorBattleSource::Current();
    const Battlefield* battlefield = battle.CurrentBattlefield();
    const IUnit* hero = battle.HeroUnit();
    if (battlefield == nullptr || hero == nullptr)
        return;

    // The role and the card table are read during a running battle alone. Outside it their values
    // are sent as 0 rather than left out, so the later ones keep their positions.
    const bool inBattle = battlefield->IsStart();
    const Server::Role* role = nullptr;
    std::shared_ptr<Server::Role> stored;
    if (inBattle && Server::DataMgr::IsFindItem<Server::Role>(1)) {
        // Holds the record for the rest of the method, since role is just a plain pointer into it.
        stored = Server::DataMgr::Get<Server::Role>(1);
        role = stored.get();
    }
    const CardWorldManager* table = inBattle ? CardWorldManager::mInst : nullptr;
    const float hp = hero->GetProperty(Battle::PropertyId::HP);
    const float hpMax = hero->GetProperty(Battle::PropertyId::HP_MAX);

    // The order from here on is what the model sees, so values must not be moved around.
    sensor.AddObservation(role != nullptr ? role->seniority : 0);
    sensor.AddObservation(PlayerValue(Server::PropertyId::PulseNum));
    sensor.AddObservation(PlayerValue(Server::PropertyId::BattleNum));
    sensor.AddObservation(PlayerValue(Server::PropertyId::RankNum));
    sensor.AddObservation(PlayerValue(Server::PropertyId::Rank));
    sensor.AddObservation(role != nullptr ? role->RaceId : 0);
    sensor.AddObservation(PlayerValue(Server::PropertyId::Gold));
    sensor.AddObservation(table != nullptr ? table->AllCardCount : 0);
    sensor.AddObservation(table != nullptr ? table->AllCardPackageCount : 0);
    sensor.AddObservation(battle.EliteRoomCount());
    sensor.AddObservation(battle.SkillCardCount());
    // A percentage: 45 of 60 gives 75. The divisor is held at 1 or more in case the maximum is 0.
    sensor.AddObservation(hp / std::max(1.0f, hpMax) * 100.0f);
    // Read from the save once and then kept; a new episode or a new model clears it and causes a
    // fresh read. The default is 1.
    if (!_newbieCardIndex)
        _newbieCardIndex = Server::ServerSaver::GetInst().Load<int32_t>("newbie_card_index", 1);
    sensor.AddObservation(*_newbieCardIndex);
}
