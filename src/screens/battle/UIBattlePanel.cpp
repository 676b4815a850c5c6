/*
 * Connects the battle screen to the engine, the card table and the event buses, and drives a run
 * from its opening into each fight. OnRefresh resets the guards and fills both camps, then
 * OnFirstStart, or StartBattle for a later wave, leads into StartAttack, whose timer sets the
 * figures and the engine's round going. A one-second clock and the event handlers then push the
 * hero's values into the views. Timers and coroutines can outlast the run that made them, so
 * lambdas and the monsters' coroutine compare _alive, _runSerial and _runEnded before they act.
 */
#include "screens/battle/UIBattlePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/Card.h"
#include "config/ConfigSystem.h"
#include "core/AudioHelper.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/LanguageExtension.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "core/OpenShopEventArgs.h"
#include "core/ShowTipsEventArgs.h"
#include "data/DataMgr.h"
#include "data/IEasySaveSystem.h"
#include "data/PropertyId.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "platform/tasks/Delay.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/CellData.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/ICardWorldDataProvider.h"
#include "run/cards/ICardWorldListener.h"
#include "screens/battle/BattleNpc.h"
#include "screens/battle/BattleNpcAnimator.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/UIBattleHudView.h"
#include "screens/battle/UICellItem.h"
#include "screens/battle/UIRoleItem.h"
#include "ui/UIButtonComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

using platform::Delegate;

UIBattlePanel::RoomType UIBattlePanel::roomType = UIBattlePanel::RoomType::Rest;
// Pause reports in force. Static, so HoldIfPaused can be asked without a panel at hand.
int UIBattlePanel::s_pauseDepth = 0;

namespace {

// Searches depth first: the node itself, then each child's whole subtree in order. The first match
// wins; a null node or a tree without a table gives null.
CardWorldManager* FindCardWorld(platform::GameObject* node) {
    if (node == nullptr)
        return nullptr;
    if (auto* found = node->GetComponent<CardWorldManager>())
        return found;
    for (int i = 0; i < node->ChildCount(); ++i) {
        if (CardWorldManager* found = FindCardWorld(node->GetChild(i)))
            return found;
    }
    return nullptr;
}

// Sets the view's back pointer and passes the view through, so a lookup and its wiring fit in one
// assignment. A null view stays null.
template <typename T>
T* AddViewComp(UIBattlePanel* panel, T* view) {
    if (view != nullptr)
        view->Panel = panel;
    return view;
}

}  // namespace

// Defined here because the adapters held by unique_ptr are only forward-declared in the header,
// and creating or destroying those members needs the complete types.
UIBattlePanel::UIBattlePanel() = default;

UIBattlePanel::~UIBattlePanel() {
    // The table may outlive the panel; it must not call into the adapters freed with it.
    if (CardWorldManager* cardWorld = mCardWorld.Get()) {
        cardWorld->SetDataProvider(nullptr);
        cardWorld->SetCardWorldListener(nullptr);
    }
}

// A timer made during a pause missed the SetPauseAll call that began it, so it is paused singly
// here. Ids of 0 or below are not treated as timers. The id comes back unchanged, which lets the
// call wrap Observable::Delay directly.
int64_t UIBattlePanel::HoldIfPaused(int64_t timerId) {
    if (s_pauseDepth > 0 && timerId > 0)
        Observable::SetPause(timerId, true);
    return timerId;
}

void UIBattlePanel::InitProperties() {
    _startBtn = AddButtonComp("StartBtn", [this] { StartBattle(); });
    _meCampItemGrid = AddComp<UIItemGrid<UICellItem>>("Pos/Player", PoolArgs{true});
    _enemyCampItemGrid = AddComp<UIItemGrid<UICellItem>>("Pos/Enemy", PoolArgs{true});
    _system = Global::BattleSys;
    _playerView = AddViewComp(this, AddComp<PlayerView>("PlayerView"));
    _gameOverTips = platform::WeakRef<platform::GameObject>(FindGameObject("GameOver"));
    _eliteSign = platform::WeakRef<platform::GameObject>(FindGameObject("PlayerView/IsElite"));
    if (platform::GameObject* pos = FindGameObject("Pos")) {
        posTransform = platform::WeakRef<platform::Transform>(&pos->GetTransform());
        npcAnimator = AddViewComp(this, AddComp<BattleNpcAnimator>(pos));
    }
    hudView = AddViewComp(this, AddComp<UIBattleHudView>("HudView"));
    if (platform::GameObject* go = gameObject.Get()) {
        mCardWorld = platform::WeakRef<CardWorldManager>(FindCardWorld(go));
        if (CardWorldManager* cardWorld = mCardWorld.Get()) {
            // This must come first: it makes the two adapters handed over below as raw pointers.
            // The panel keeps owning them, and both are set before Init so the table has its data
            // source and listener from the start.
            InstallCardWorldAdapters(*cardWorld);
            cardWorld->SetDataProvider(_cardDataProvider.get());
            cardWorld->SetCardWorldListener(_cardListener.get());
            cardWorld->Init();
        }
    }
    _modelIndex = AddTextComp("PlayerView/ModelIndex/Text");
    _effectItem = platform::WeakRef<platform::GameObject>(FindGameObject("EffectItem"));
    _skillName = AddTextComp("EffectItem/Name/Text");
    _skillEffect = AddTextComp("EffectItem/Text");
}

// Any camp other than Player resolves to the enemy grid. The result can be null, so callers test
// it.
UICellItem* UIBattlePanel::Cell(CampType camp, int32_t index) const {
    UIItemGrid<UICellItem>* grid = camp == CampType::Player ? _meCampItemGrid : _enemyCampItemGrid;
    return grid != nullptr ? grid->GetItem(index) : nullptr;
}

// Visits the player's grid before the enemy's and skips missing grids and cells, so the action is
// never handed a null cell.
void UIBattlePanel::ForGrids(const std::function<void(UICellItem*)>& action) const {
    for (UIItemGrid<UICellItem>* grid : {_meCampItemGrid, _enemyCampItemGrid}) {
        if (grid == nullptr)
            continue;
        for (int i = 0; i < grid->Count(); ++i) {
            if (UICellItem* cell = grid->GetItem(i))
                action(cell);
        }
    }
}

// --- Showing and hiding ------------------------------------------------------------------------

void UIBattlePanel::Enable() {
    _system = Global::BattleSys;
    s_pauseDepth = 0;
    if (_system != nullptr) {
        _system->InitBattlefield();
        if (_system->Battlefield() != nullptr)
            _system->Battlefield()->SetView(this);
        // The battle system holds this callback and may call it after the panel is gone, so the
        // captured weak_ptr is tested before any member is used.
        _system->onRoundEnd = [this, alive = std::weak_ptr<char>(_alive)](CampType camp) {
            if (!alive.expired())
                OnRoundEndCallback(camp);
        };
    }
    // The children, then RegisterEvents.
    UIBasePanel<>::Enable();
    // Disable unregisters with the same name, binding and priority; the two calls must be changed
    // together.
    MEventSystem::getInstance().register_(
        "on_show_tips", MEventSystem::CallBack::Bind<&UIBattlePanel::OnShowTips>(this),
        MEventSystem::PRIORITY_MIN);
}

void UIBattlePanel::Disable() {
    // A pause still in force goes with the screen.
    if (s_pauseDepth > 0) {
        // Folds nested pauses into one so that a single resume performs the whole undo: a depth of
        // 3 becomes 1, and the call below takes it to 0 and restarts everything.
        s_pauseDepth = 1;
        OnPauseBattleEvent(false);
    }
    UIBasePanel<>::Disable();
    if (Global::UI != nullptr) {
        // Closes whichever of these panels is still showing, so that none stays up over whatever
        // follows the battle screen.
        for (UIPanelType type :
             {UIPanelType::BattleSettings, UIPanelType::SelectSkill, UIPanelType::SelectBless,
              UIPanelType::SelectEvent, UIPanelType::CheckBless, UIPanelType::PlayerEquip,
              UIPanelType::Bag, UIPanelType::Relics, UIPanelType::BattleEvent,
              UIPanelType::GetGoods}) {
            if (Global::UI->IsShowing(type))
                Global::UI->ClosePanel(type, false);
        }
    }
    if (_system != nullptr) {
        // Detaches only while this panel is still the view, so a view set by someone else in the
        // meantime stays. This happens before the battlefield is cleared.
        if (_system->Battlefield() != nullptr && _system->Battlefield()->View() == this)
            _system->Battlefield()->SetView(nullptr);
        _system->ClearBattlefield();
    }
    MEventSystem::getInstance().unregister(
        "on_show_tips", MEventSystem::CallBack::Bind<&UIBattlePanel::OnShowTips>(this),
        MEventSystem::PRIORITY_MIN);
}

// Each registration needs its twin in UnregisterEvents with the same event, delegate type and
// method. Without it the dispatcher would keep a delegate pointing at this panel.
void UIBattlePanel::RegisterEvents() {
    EventDispatcher::Register<EventsType::OnMoveBg>(
        Delegate<bool>::Bind<&UIBattlePanel::OnMoveBg>(this));
    EventDispatcher::Register<EventsType::OnRecoverHpMp>(
        Delegate<float, float>::Bind<&UIBattlePanel::OnRecoverHpMp>(this));
    EventDispatcher::Register<EventsType::OnRefreshRoleSkeleton>(
        Delegate<>::Bind<&UIBattlePanel::OnRefreshRoleSkeleton>(this));
    EventDispatcher::Register<EventsType::OnBattleNpcAnimator>(
        Delegate<BattleNpc*>::Bind<&UIBattlePanel::OnBattleNpcAnimator>(this));
    EventDispatcher::Register<EventsType::OnShowBattleBtn>(
        Delegate<bool>::Bind<&UIBattlePanel::OnShowBattleBtn>(this));
    EventDispatcher::Register<EventsType::PauseBattle>(
        Delegate<bool>::Bind<&UIBattlePanel::OnPauseBattleEvent>(this));
    EventDispatcher::Register<EventsType::AbandonBattle>(
        Delegate<>::Bind<&UIBattlePanel::OnAbandonBattleEvent>(this));
}

void UIBattlePanel::UnregisterEvents() {
    EventDispatcher::Unregister<EventsType::OnMoveBg>(
        Delegate<bool>::Bind<&UIBattlePanel::OnMoveBg>(this));
    EventDispatcher::Unregister<EventsType::OnRecoverHpMp>(
        Delegate<float, float>::Bind<&UIBattlePanel::OnRecoverHpMp>(this));
    EventDispatcher::Unregister<EventsType::OnRefreshRoleSkeleton>(
        Delegate<>::Bind<&UIBattlePanel::OnRefreshRoleSkeleton>(this));
    EventDispatcher::Unregister<EventsType::OnBattleNpcAnimator>(
        Delegate<BattleNpc*>::Bind<&UIBattlePanel::OnBattleNpcAnimator>(this));
    EventDispatcher::Unregister<EventsType::OnShowBattleBtn>(
        Delegate<bool>::Bind<&UIBattlePanel::OnShowBattleBtn>(this));
    EventDispatcher::Unregister<EventsType::PauseBattle>(
        Delegate<bool>::Bind<&UIBattlePanel::OnPauseBattleEvent>(this));
    EventDispatcher::Unregister<EventsType::AbandonBattle>(
        Delegate<>::Bind<&UIBattlePanel::OnAbandonBattleEvent>(this));
}

// --- Opening a run -----------------------------------------------------------------------------

void UIBattlePanel::OnRefresh() {
    // Raised before anything else: steps captured under the earlier serial fail their check from
    // here on, even though _runEnded returns to false on the next line.
    ++_runSerial;
    _runEnded = false;
    _fightWoundUp = false;
    AudioHelper::PlayBackground("BattleBg");
    ClearBattle();
    RefreshPlayer(true);
    RefreshEnemy(true);
    RefreshLevelNumber();
    RefreshPlayerHp(0);
    PlayRoleMove(true);

    Server::ServerSaver& saver = Server::ServerSaver::GetInst();
    // With the tutorial already recorded as played, or no such stage present, the first fight
    // starts at once. Otherwise it waits for the stage to complete.
    if (saver.Load<bool>(kTutorialStage, false) ||
        !platform::TutorialPlayer::Present(kTutorialStage)) {
        OnFirstStart();
        return;
    }
    // Recorded before the stage plays, so a tutorial broken off halfway is not offered again.
    saver.Save<bool>(kTutorialStage, true);
    platform::TutorialPlayer* player = platform::TutorialPlayer::Current();
    platform::TutorialStage* stage = player->GetStage(kTutorialStage);
    if (platform::TutorialObject* sayHi = stage->GetObject("SayHi"))
        sayHi->SetFocusTarget(gameObject.Get());
    if (platform::TutorialObject* infoRect = stage->GetObject("InfoRect"))
        infoRect->SetFocusTarget(FindGameObject("PlayerView/InfoRect"));
    // The stage outlives this run: its listener starts this run's first fight once.
    auto fired = std::make_shared<bool>(false);
    // The flag is shared rather than captured as a plain bool, so every copy of the delegate sees
    // that the start has already happened.
    stage->OnComplete().AddListener(platform::Delegate<>(
        [this, fired, serial = _runSerial, alive = std::weak_ptr<char>(_alive)] {
            if (*fired || alive.expired() || serial != _runSerial || _runEnded)
                return;
            *fired = true;
            OnFirstStart();
        }));
    // Played only after the listener is in place, so even a stage that completes at once starts
    // the fight.
    player->Play(kTutorialStage);
}

// Rebuilds the camp's data in the battle system, keeps a copy of the list under key 1 and pairs
// entry i with grid item i. An entry without a grid item is passed over.
void UIBattlePanel::RefreshPlayer(bool isInit) {
    if (_system == nullptr)
        return;
    _system->RefreshPlayerInfo(isInit);
    _player = _system->DicCellData[1];
    if (_meCampItemGrid == nullptr)
        return;
    for (size_t i = 0; i < _player.size(); ++i) {
        if (UICellItem* cell = _meCampItemGrid->GetItem(static_cast<int>(i)))
            cell->Setting(_player[i], this);
    }
}

// The enemy's counterpart, using key 2. A new wave is a new fight, so the wound-up guard is lifted
// here; if it stayed set, the round-end report of the coming fight would be ignored.
void UIBattlePanel::RefreshEnemy(bool isInit) {
    roomType = RoomType::Fight;
    _fightWoundUp = false;
    if (_system == nullptr)
        return;
    _system->RefreshEnemyInfo(isInit);
    _enemy = _system->DicCellData[2];
    if (_enemyCampItemGrid == nullptr)
        return;
    for (size_t i = 0; i < _enemy.size(); ++i) {
        if (UICellItem* cell = _enemyCampItemGrid->GetItem(static_cast<int>(i)))
            cell->Setting(_enemy[i], this);
    }
}

void UIBattlePanel::RefreshLevelNumber() {
    if (_playerView != nullptr)
        _playerView->SetLevel(Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank),
                              Server::DataMgr::Get<int32_t>(Server::PropertyId::RankNum));
    // The label is "M" followed by the index, so index 3 reads "M3"; without a CardAgentBrain
    // instance it reads "M0".
    if (_modelIndex != nullptr) {
        const CardAgentBrain* director = CardAgentBrain::GetInst();
        _modelIndex->SetText("M" +
                             std::to_string(director != nullptr ? director->CurModelIndex : 0));
    }
}

// Goes through the event rather than straight to the hero, so this panel's own OnMoveBg and the
// other listeners receive the same flag.
void UIBattlePanel::PlayRoleMove(bool isMove) {
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(isMove);
}

void UIBattlePanel::OnMoveBg(bool isMove) {
    // Slot 2 of the player camp is treated as the hero's, here and in the other methods that reach
    // for the hero.
    if (UICellItem* hero = Cell(CampType::Player, 2))
        hero->PlayRoleMove(isMove);
}

void UIBattlePanel::OnFirstStart() {
    // Sets its own timer for the figures. The two timers below belong to the opening of a run
    // only; StartBattle does not repeat them.
    StartAttack();
    RefreshPlayerHp(0);
    if (_playerView != nullptr)
        _playerView->OnRefresh();
    const uint64_t serial = _runSerial;
    std::weak_ptr<char> alive = _alive;
    HoldIfPaused(Observable::Delay(kStartSeconds, Observable::Callback([this, serial, alive] {
                                       if (alive.expired() || serial != _runSerial || _runEnded)
                                           return;
                                       PlayRoleMove(false);
                                   })));
    // Due at 1 s while the figures start at 2 s, so the starting card is dealt during the walk-in.
    HoldIfPaused(Observable::Delay(1.0f, Observable::Callback([this, serial, alive] {
                                       if (alive.expired() || serial != _runSerial || _runEnded)
                                           return;
                                       DealStartingCard();
                                   })));
}

void UIBattlePanel::DealStartingCard() {
    CardWorldManager* cardWorld = mCardWorld.Get();
    // LoadCache is tried first; a new card is made only when it returns false.
    if (cardWorld == nullptr || cardWorld->LoadCache())
        return;
    // An id stored in the save takes precedence, and the default card is used when there is none.
    const std::string id =
        Server::ServerSaver::GetInst().Load<std::string>("newbie_card_id", kDefaultNewbieCard);
    cardWorld->NewCard(id, false);
}

// --- A fight -----------------------------------------------------------------------------------

void UIBattlePanel::StartAttack() {
    if (Global::EasySave != nullptr)
        Global::EasySave->SaveAll(false);
    // Replaces a start that is still waiting, so two calls within the 2 s lead to one start
    // instead of two.
    if (_startAttackTimer > 0)
        Observable::RemoveTimer(_startAttackTimer);
    _startAttackTimer = HoldIfPaused(Observable::Delay(
        kStartSeconds, Observable::Callback::Bind<&UIBattlePanel::OnStartAttack>(this)));
    // Set in both directions, so a sign lit for an elite room goes out at the next ordinary fight.
    if (platform::GameObject* sign = _eliteSign.Get())
        sign->SetActive(_system != nullptr && _system->IsEliteRoom);
    StartTiming();
    // The arguments live on this stack frame, so a listener may use them only during the fire
    // call.
    BattleEventTriggerArgs start("on_round_start");
    MEventSystem::getInstance().fire("on_round_start", &start);
    if (Global::analysisSys != nullptr)
        Global::analysisSys->SendEvent("round_start");
}

void UIBattlePanel::OnStartAttack() {
    // The timer has fired; a zero id keeps the next StartAttack from removing a timer that is no
    // longer pending.
    _startAttackTimer = 0;
    if (_runEnded)
        return;
    PlayRoleMove(false);
    // The player's camp starts all together; only the monsters are staggered, in the coroutine
    // below.
    if (_meCampItemGrid != nullptr)
        _meCampItemGrid->ForComps([](UICellItem* cell, int) { cell->PlayAttack(); });
    DaleyEnemyAttack().Forget();
}

// Starts the monsters one after another: with three of them they begin at 0, 0.3 and 0.6 s, and
// the engine's round begins at 0 along with the first.
platform::Task<> UIBattlePanel::DaleyEnemyAttack() {
    const uint64_t serial = _runSerial;
    std::weak_ptr<char> alive = _alive;
    const int count = _enemyCampItemGrid != nullptr ? _enemyCampItemGrid->Count() : 0;
    for (int i = 0; i < count; ++i) {
        // Tested on every turn because a wait lies between turns. The weak_ptr comes first, since
        // the other two conditions read members of a panel that may be gone.
        if (alive.expired() || serial != _runSerial || _runEnded)
            co_return;
        if (UICellItem* cell = _enemyCampItemGrid->GetItem(i))
            cell->PlayAttack();
        if (i == 0) {
            // The engine's round starts with the first monster, without waiting for the rest.
            auto wait = platform::Delay(kStaggerSeconds);
            if (_system != nullptr)
                _system->OnStartRound();
            co_await wait;
            continue;
        }
        co_await platform::Delay(kStaggerSeconds);
    }
}

// Stops the former clock first, so starting fight after fight never leaves two clocks ticking at
// once.
void UIBattlePanel::StartTiming() {
    StopTiming();
    _battleTimeId = HoldIfPaused(
        Observable::Delay(1.0f, Observable::Callback::Bind<&UIBattlePanel::OnTiming>(this), -1));
    if (_system == nullptr || _system->Player() == nullptr)
        return;
    if (UICellItem* hero = Cell(CampType::Player, 2)) {
        if (platform::StatSet* stats = hero->Stats())
            stats->SetPaused(false);
    }
}

void UIBattlePanel::StopTiming() {
    if (_battleTimeId > 0)
        Observable::RemoveTimer(_battleTimeId);
    // Zero means no clock is running, which makes a second StopTiming do nothing.
    _battleTimeId = 0;
}

// The values are refreshed even after the run has ended, but the tick event is not sent then. The
// guard is read after RefreshPlayerHp because that call can itself begin the game over.
void UIBattlePanel::OnTiming() {
    ForGrids([](UICellItem* cell) { cell->RefreshHpMp(); });
    RefreshPlayerHp(0);
    if (_runEnded)
        return;
    BattleEventTriggerArgs tick("on_delay_1s");
    MEventSystem::getInstance().fire("on_delay_1s", &tick);
}

// Starts the next wave. The enemies are rebuilt before StartAttack so that its timer finds the new
// monsters in the grid. The hero's camp is left as it stands, carrying its condition from fight to
// fight.
void UIBattlePanel::StartBattle() {
    if (_runEnded)
        return;
    PlayRoleMove(true);
    RefreshEnemy(false);
    StartAttack();
}

// Only true has an effect; false neither stops nor hides anything here.
void UIBattlePanel::OnShowBattleBtn(bool show) {
    if (show)
        StartBattle();
}

// --- The HP refresh and the card description -----------------------------------------------

void UIBattlePanel::RefreshPlayerHp(int32_t attackHp) {
    if (_system == nullptr || _system->Player() == nullptr)
        return;
    // The damage is passed on before the properties are read, so the views show the state after
    // the hit. Callers in this file pass 0, wanting just the refresh and the death check.
    _system->OnPlayerHurt(attackHp);
    // Fetched again because OnPlayerHurt may have changed which unit is the player, or left none.
    IUnit* hero = _system->Player();
    if (hero == nullptr)
        return;
    // Kept as a float for the death check below: 0.4 HP still counts as alive, whereas a cast to
    // int would make it 0. The maxima and the shield are cut to whole numbers, so a shield of 7.9
    // shows as 7.
    const float hp = hero->GetProperty(Battle::PropertyId::HP);
    if (_playerView != nullptr) {
        _playerView->SetHp(hp, static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP_MAX)));
        _playerView->SetMp(hero->GetProperty(Battle::PropertyId::MP),
                           static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::MP_MAX)));
        _playerView->SetShield(static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::SHIELD)));
    }
    if (hp > 0.0f)
        return;
    AudioHelper::PlayEffectAudio("Death");
    OnGameOver(false).Forget();
    if (UICellItem* cell = Cell(CampType::Player, 2))
        cell->Death();
}

bool UIBattlePanel::OnShowTips(MEventArgs* args) {
    auto* tips = dynamic_cast<ShowTipsEventArgs*>(args);
    // The cast yields null both for arguments of another type and for no arguments at all, so
    // either case is logged and dropped.
    if (tips == nullptr) {
        platform::Log::Error("UIBattlePanel: \"on_show_tips\" carries no ShowTipsEventArgs");
        return false;
    }
    ShowCardDesc(tips->id, tips->show);
    return false;
}

void UIBattlePanel::ShowCardDesc(const std::string& cardId, bool show) {
    platform::GameObject* box = _effectItem.Get();
    // Hiding comes before the lookup, so it works with an unknown or empty card id.
    if (!show) {
        if (box != nullptr)
            box->SetActive(false);
        return;
    }
    const QuarnConfig::Card* card =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgCard(cardId) : nullptr;
    // An unknown card leaves the box as it was, whether hidden or still showing the previous card.
    if (card == nullptr)
        return;
    if (box != nullptr)
        box->SetActive(true);
    if (_skillName != nullptr)
        _skillName->SetText(card->ui_info().name());
    if (_skillEffect != nullptr)
        _skillEffect->SetText(LanguageExtension::ToLanguage(card->ui_info().des()));
}

void UIBattlePanel::TryPlayerAutoUseSkill() {
    if (_system != nullptr)
        _system->TryPlayerAutoUseSkill();
}

// --- Typed events ------------------------------------------------------------------------------

void UIBattlePanel::OnRecoverHpMp(float hp, float mp) {
    std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1);
    // Copied into plain floats before the recovery, because what matters below is the change in
    // the record and not the amount asked for.
    const float hpBefore = hero != nullptr ? static_cast<float>(hero->Hp) : 0.0f;
    const float mpBefore = hero != nullptr ? static_cast<float>(hero->Mp) : 0.0f;
    RoleInterface::RecoverHpOrMp(hp, mp);
    hero = Server::DataMgr::Get<Server::Role>(1);
    // The hero unit gets the same, so the next copy back into the record keeps it.
    if (hero != nullptr && _system != nullptr && !_player.empty() && _player.size() > 2) {
        // The size check above makes index 2, the hero's slot, valid.
        CellData& cell = *_player[2];
        if (cell.unit != nullptr && cell.Stats() != nullptr) {
            // If the record went from 90 to 100 on a request of 30, the gain is 10 and the unit
            // receives 10, not 30.
            const float hpGain = static_cast<float>(hero->Hp) - hpBefore;
            const float mpGain = static_cast<float>(hero->Mp) - mpBefore;
            IUnit* unit = cell.unit;
            // Only gains are carried over; a record value that stayed level or fell leaves the
            // unit untouched.
            if (hpGain > 0.0f) {
                // Capped at the unit's own maximum: 95 plus a gain of 10 with a maximum of 100
                // gives 100.
                const float value = std::min(unit->GetProperty(Battle::PropertyId::HP) + hpGain,
                                             unit->GetProperty(Battle::PropertyId::HP_MAX));
                cell.SetStatCurrentValue("Hp", value, false);
            }
            if (mpGain > 0.0f) {
                const float value = std::min(unit->GetProperty(Battle::PropertyId::MP) + mpGain,
                                             unit->GetProperty(Battle::PropertyId::MP_MAX));
                cell.SetStatCurrentValue("Mp", value, false);
            }
        }
    }
    // Redraws the cells after the unit has been written, so they show the recovered values at
    // once.
    if (_meCampItemGrid != nullptr)
        _meCampItemGrid->ForComps([](UICellItem* c, int) { c->RefreshHpMp(); });
    RefreshPlayerHp(0);
}

void UIBattlePanel::OnRefreshRoleSkeleton() {
    if (UICellItem* hero = Cell(CampType::Player, 2))
        hero->RefreshRoleFigure();
    if (_playerView != nullptr)
        _playerView->RefreshRoleInfo();
    RefreshPlayerHp(0);
}

// One event serves both arrival and departure. With IsShow set, the shop opens with the figure's
// callback and nothing else happens; otherwise the shop closes, the figure is hidden and the walk
// resumes.
void UIBattlePanel::OnBattleNpcAnimator(BattleNpc* npc) {
    if (npc == nullptr)
        return;
    if (npc->IsShow) {
        OpenShopEventArgs args(npc->CallBack);
        MEventSystem::getInstance().fire("on_open_shop", &args);
        return;
    }
    // Closing carries no arguments, so listeners of this event receive a null pointer.
    MEventSystem::getInstance().fire("on_close_shop", nullptr);
    if (npcAnimator != nullptr)
        npcAnimator->Hide(npc->Path, true);
    PlayRoleMove(true);
}

// Traced for two overlapping reasons: the first pause makes the count 1 and acts, the second makes
// it 2 and returns, the first resume makes it 1 and returns, and the last makes it 0 and restarts
// the battle.
void UIBattlePanel::OnPauseBattleEvent(bool isPause) {
    if (isPause) {
        if (++s_pauseDepth != 1)
            return;
    } else {
        // A resume without a matching pause stops here, so it cannot push the count negative and
        // swallow the next real pause.
        if (s_pauseDepth == 0)
            return;
        if (--s_pauseDepth != 0)
            return;
    }
    if (_system != nullptr && _system->Battlefield() != nullptr)
        _system->Battlefield()->SetIsPause(isPause);
    // The flag is inverted because this event says whether the background moves: a pause sends
    // false.
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(!isPause);
    ForGrids([isPause](UICellItem* cell) { cell->OnPause(isPause); });
    // Every timer of the game stops with the battle, whether or not a figure stands.
    Observable::SetPauseAll(isPause);
    if (isPause) {
        platform::Tweens::PauseAll();
    } else {
        platform::Tweens::PlayAll();
    }
}

// Freezes the battlefield directly, without raising s_pauseDepth, so no resume is owed afterwards.
// Naming the player's camp as the loser then sends the run down the same path as a defeat.
void UIBattlePanel::OnAbandonBattleEvent() {
    if (_system != nullptr && _system->Battlefield() != nullptr)
        _system->Battlefield()->SetIsPause(true);
    OnRoundEndCallback(CampType::Player);
}
