// Fixture of the between-fight rooms and the bag screen: the UI framework with the real panel
// table and templates, the shipped tables, a hero at level 1 with 1000 gold, the bag model as a
// registered system, the battle system (Global::BattleSys, no battlefield unless a test opens
// one), a sound manager whose playing clicks a test reads, and recorders for analytics and the
// typed events the rooms raise. Frames are stepped by hand in 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleReset.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "core/AnalyticsProperties.h"
#include "core/AssetSystem.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/SoundManager.h"
#include "core/StartUpList.h"
#include "core/SystemEntry.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Delegate.h"
#include "platform/base/Random.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "run/RunDirectorView.h"
#include "screens/battle/BattleNpc.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/battle/StoreView.h"
#include "screens/battle/UIBagPanel.h"
#include "screens/battle/UISelectEventPanel.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UISystem.h"

// Builds a complete game world around one hero for each test and takes it down afterwards. SetUp
// resets shared state, points the Global pointers at objects the fixture owns, runs the start-up
// list for two frames, then seeds gold, bag and hero. What the rooms do comes back two ways:
// analytics through this recorder, and typed events through delegates that fill the fixture's
// lists and counters. Global pointers are set before the systems start, and TearDown clears them
// before their objects die.
class RoomAnalytics : public IAnalysisSystem {
public:
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        // A null extParam is stored as an empty object, so tests compare properties without a null
        // check. The copy stays readable after the sender's object is gone.
        sent.emplace_back(key, extParam != nullptr ? *extParam : AnalyticsProperties::object());
    }
    std::vector<std::pair<std::string, AnalyticsProperties>> sent;
};

class RoomScreenTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The resets come before the loader, the seed and the stored values below, which they
        // could otherwise wipe.
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        RunDirectorView::ResetForTests();
        // An empty loader is falsy and leaves the shipped tables in place. An override of
        // TableLoader runs here, while hero, battle and _ui are still null, so it cannot use them.
        if (QuarnConfig::Tables::Loader loader = TableLoader())
            QuarnConfigManager::SetLoaderForTests(std::move(loader));
        // A fixed seed makes random draws repeat from one run to the next.
        platform::Random::InitState(20261227);
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        ASSERT_TRUE(platform::AssetPackages::InitializeAsync(platform::HostPlayModeParameters{})
                        .IsCompleted());
        Global::AssetSys = &_assetSystem;
        platform::GameObject* sound = platform::GameObject::Create("SoundManager");
        // The object stays inactive until the listener and the flag are in place, so nothing that
        // activation starts meets it half built.
        sound->SetActive(false);
        sound->AddComponent<platform::AudioListener>();
        sound->AddComponent<SoundManager>()->useSameSM = true;
        sound->SetActive(true);
        RegisterBattleScreenTypes();
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        Global::analysisSys = &analytics;
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
        // BagSystem is created by the start-up list, not by the fixture. Forget drops the task, so
        // the two frames give it time to finish and the assertion on Bag() shows that it did.
        Global::SetStartUpList(StartUpList{{{SystemEntry::Of<BagSystem>()}}, {}});
        Global::StartUp().Forget();
        StepFrames(2);
        ASSERT_NE(Bag(), nullptr);
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Load("TextAsset/Inventory/ItemDatabase"));
        Server::DataMgr::SetValue<std::vector<std::int32_t>>(
            Server::PropertyId::Bag,
            std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{12, 12, 12}));
        hero = RoleInterface::InitCreateRole(1);
        hero->Level = 1;
        RoleInterface::NewRole(hero);
        // Fetched again after NewRole, so tests hold the role the data manager keeps under id 1
        // instead of relying on the one built above.
        hero = Server::DataMgr::Get<Server::Role>(1);
        SetRank(1);
        SetGold(1000);
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        // These three are statics of the screen classes and outlive a test, so they are set here
        // and again in TearDown.
        UISelectEventPanel::Store_State = false;
        UIBagPanel::Check_Bag_Sell = false;
        StoreView::IsChoosingSkillSlot = nullptr;
        EventDispatcher::Register<EventsType::OnBattleNpcAnimator>(NpcListener());
        EventDispatcher::Register<EventsType::OnShowBattleBtn>(BattleBtnListener());
        EventDispatcher::Register<EventsType::OnRecoverHpMp>(RecoverListener());
        EventDispatcher::Register<EventsType::OnRefreshRoleSkeleton>(SkeletonListener());
        // Past the buttons' first half second.
        StepSeconds(1);
    }
    void TearDown() override {
        // Listeners go first because they are bound to this fixture, and the steps below may still
        // raise their events.
        EventDispatcher::Unregister<EventsType::OnBattleNpcAnimator>(NpcListener());
        EventDispatcher::Unregister<EventsType::OnShowBattleBtn>(BattleBtnListener());
        EventDispatcher::Unregister<EventsType::OnRecoverHpMp>(RecoverListener());
        EventDispatcher::Unregister<EventsType::OnRefreshRoleSkeleton>(SkeletonListener());
        StoreView::IsChoosingSkillSlot = nullptr;
        UISelectEventPanel::Store_State = false;
        UIBagPanel::Check_Bag_Sell = false;
        // TearDown also runs when an assertion stopped SetUp early, and battle is null then. The
        // battlefield is cleared while the Global pointers to the battle system and the UI are
        // still valid.
        if (battle != nullptr) battle->ClearBattlefield();
        Global::BattleSys = nullptr;
        battle.reset();
        Global::UI = nullptr;
        _ui.reset();
        Global::analysisSys = nullptr;
        Global::Cfg = nullptr;
        Global::AssetSys = nullptr;
        RunDirectorView::ResetForTests();
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        UIFrameworkTest::TearDown();
    }

    // The tables the test reads in place of the shipped ones; none: the shipped ones.
    virtual QuarnConfig::Tables::Loader TableLoader() { return nullptr; }

    static BagSystem* Bag() { return Global::GetSystem<BagSystem>(); }
    static void SetRank(int rank) {
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, rank);
    }
    static void SetGold(int gold) {
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Gold, gold);
    }
    // A property without an entry reads as 0, so callers cannot tell a missing value from a stored
    // zero.
    static int Value(int id) {
        return Server::DataMgr::IsFindItem<std::int32_t>(id) ? Server::DataMgr::Get<std::int32_t>(id)
                                                             : 0;
    }
    static int Gold() { return Value(Server::PropertyId::Gold); }

    bool Showing(UIPanelType type) const { return _ui->IsShowing(type); }
    template <typename T>
    T* Panel(UIPanelType type) const {
        // Null both when there is no such panel and when it has another type than T.
        return dynamic_cast<T*>(_ui->GetPanel(type));
    }
    // The path is relative to the panel's root object. Null comes back at the first missing step,
    // which Active turns into false and TextAt into a marker.
    platform::GameObject* Node(UIPanelType type, const std::string& path) const {
        IUIPanel<>* panel = _ui->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr) return nullptr;
        return panel->GetGameObject()->Find(path);
    }
    // A missing node counts as inactive, so a false result does not prove that the path exists.
    bool Active(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        return go != nullptr && go->ActiveInHierarchy();
    }
    // Failures come back as text, so a failed comparison explains itself: a missing "Image/Text"
    // gives "<no node Image/Text>".
    std::string TextAt(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        if (go == nullptr) return "<no node " + path + ">";
        auto* text = go->GetComponent<platform::Text>();
        return text != nullptr ? text->GetText() : "<no text>";
    }
    // The toast's words while it shows; empty otherwise.
    std::string Tip() const {
        return Showing(UIPanelType::BlueLightTips) ? TextAt(UIPanelType::BlueLightTips, "Image/Text")
                                                   : std::string();
    }
    // The argument is the last part of the clip path: "Tap" is looked up as "Sound/Click/Tap".
    static bool Playing(const std::string& click) {
        return !SoundManager::GetSoundPlaying("Sound/Click/" + click).empty();
    }
    // The room figure last shown arrives at once.
    void ArriveFigure() {
        // Calling back() on an empty list would be undefined, hence the checks. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(npcs.empty());
        ASSERT_TRUE(npcs.back().IsShow);
        ASSERT_TRUE(npcs.back().CallBack);
        npcs.back().CallBack();
    }

    RoomAnalytics analytics;
    std::vector<BattleNpc> npcs;
    int battleBtns = 0;
    std::vector<std::pair<float, float>> recovers;
    int skeletonRefreshes = 0;
    platform::SaveCache _saveCache;
    AssetSystem _assetSystem;
    std::unique_ptr<ConfigSystem> _cfg;
    std::unique_ptr<UISystem> _ui;
    std::unique_ptr<BattleSystem> battle;
    std::shared_ptr<Server::Role> hero;

private:
    // Stores a copy, so ArriveFigure can use the callback after the event has returned.
    void OnNpc(BattleNpc* npc) { npcs.push_back(*npc); }
    // Counts only requests to show the button; a request to hide it leaves the count unchanged.
    void OnBattleBtn(bool show) { battleBtns += show ? 1 : 0; }
    void OnRecover(float hp, float mp) { recovers.emplace_back(hp, mp); }
    void OnSkeleton() { ++skeletonRefreshes; }
    // Each call builds a new delegate. Register and Unregister get separate ones bound to the same
    // object and method, so removal depends on that pair matching.
    platform::Delegate<BattleNpc*> NpcListener() {
        return platform::Delegate<BattleNpc*>::Bind<&RoomScreenTest::OnNpc>(this);
    }
    platform::Delegate<bool> BattleBtnListener() {
        return platform::Delegate<bool>::Bind<&RoomScreenTest::OnBattleBtn>(this);
    }
    platform::Delegate<float, float> RecoverListener() {
        return platform::Delegate<float, float>::Bind<&RoomScreenTest::OnRecover>(this);
    }
    platform::Delegate<> SkeletonListener() {
        return platform::Delegate<>::Bind<&RoomScreenTest::OnSkeleton>(this);
    }
};
