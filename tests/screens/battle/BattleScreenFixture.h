// Fixture of the battle screen: the UI framework with the real panel table and templates, the
// shipped tables, a new hero at level 1 of 10 with a boss record, the shipped hero inventory, the
// battle system (Global::BattleSys) and recorders for analytics, the save and the string-bus
// keys the screen fires. One event log holds, in order, what the recorders saw, so a test reads
// the order of the screen's steps. Frames are stepped by hand in 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleReset.h"
#include "battle/Battlefield.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "core/AnalyticsProperties.h"
#include "core/AssetSystem.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/MEventSystem.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/IEasySaveSystem.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/base/Random.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/saves/SaveCache.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/RunDirectorView.h"
#include "run/cards/CardWorldTypes.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "screens/meta/MetaScreenTypes.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UISystem.h"

// The screen's steps as the recorders see them.
using EventLog = std::vector<std::string>;

// Keeps each analytics event twice: its key in the shared log, for the order among the other
// steps, and the key with its properties in sent, for checks on the content. The log is held by
// reference and must outlive this recorder.
class LogAnalytics : public IAnalysisSystem {
public:
    explicit LogAnalytics(EventLog& log) : _log(log) {}
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        _log.push_back(key);
        // Stores a copy of the properties, and an empty object when the caller passes null, so a
        // test can read an entry without a null check.
        sent.emplace_back(key, extParam != nullptr ? *extParam : AnalyticsProperties::object());
    }
    // Counts in sent and not in the shared log, so a save step or bus key of the same name cannot
    // add to the number.
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& e : sent)
            n += e.first == key ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::string, AnalyticsProperties>> sent;

private:
    EventLog& _log;
};

// The save as the screen uses it: typed values go to the real store; the whole-save writes are
// logged.
class LogSave : public IEasySaveSystem {
public:
    explicit LogSave(EventLog& log) : _log(log) {}
    platform::Task<bool> LoadStoreFile() override { co_return false; }
    // Reports itself ready although no load has run, and HasKey finds nothing, so the screen sees
    // a working save without stored entries.
    bool IsInit() const override { return true; }
    bool HasKey(std::string_view) const override { return false; }
    void SaveAll(bool withoutStats) override {
        // The flag becomes part of the entry, so a test can tell the two kinds of whole save apart
        // by name.
        _log.push_back(withoutStats ? "SaveAll(true)" : "SaveAll(false)");
    }
    void LoadAll() override {}
    void SaveInventory() override {}
    void LoadInventory() override {}
    void SaveStats() override {}
    bool LoadStats(platform::StatSet&) override { return false; }
    void SaveDataMgr() override {}
    void LoadDataMgr() override {}
    void OnClearBattle() override { _log.push_back("OnClearBattle"); }
    std::string GetCachedID() override { return {}; }
    void SaveToCloud() override {}
    platform::Task<> DeleteAll() override { co_return; }
    SaveLoadOutcome LastLoadOutcome() const override { return SaveLoadOutcome::Local; }

private:
    EventLog& _log;
};

// SetUp clears the shared state, publishes each system through Global and stores the hero, but
// does not open the panel: a test can first change the hero, the level or a saved flag and then
// call Open. TearDown takes things down in the other direction, closing the panel while the battle
// system it works with still exists.
class BattleScreenTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        RunDirectorView::ResetForTests();
        // A fixed seed makes the random draws repeat from run to run.
        platform::Random::InitState(20261227);
        // The saver is a singleton, so it is given this test's own cache; flags saved by one test
        // do not reach the next.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        // The initialisation has to be complete on return, because SetUp goes on to load without
        // stepping a frame or waiting.
        ASSERT_TRUE(platform::AssetPackages::InitializeAsync(platform::HostPlayModeParameters{})
                        .IsCompleted());
        Global::AssetSys = &_assetSystem;
        RegisterCardWorldTypes();
        RegisterMetaScreenTypes();
        RegisterBattleScreenTypes();
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        Global::analysisSys = &analytics;
        Global::EasySave = &save;
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Load("TextAsset/Inventory/ItemDatabase"));
        hero = RoleInterface::InitCreateRole(1);
        hero->Level = 1;
        if (auto skill = RoleInterface::GetSkill(10000, 1))
            hero->ListSkill.push_back(*skill);
        RoleInterface::NewRole(hero);
        // Fetched again after NewRole, so that tests change the object the data store hands out.
        hero = Server::DataMgr::Get<Server::Role>(1);
        Server::DataMgr::SetValue<Server::Role>(3, RoleInterface::InitManualCreateRole(1));
        SetLevel(1, 10);
        // Marks the tutorial stage as done, so it does not get in the way of ordinary tests. A
        // test of the tutorial stores false here before it calls Open.
        Server::ServerSaver::GetInst().Save<bool>(UIBattlePanel::kTutorialStage, true);
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        // Listening starts before any panel opens, so the "on_round_start" fired by the opening is
        // already in the log.
        for (const char* key : {"on_round_start", "on_round_end", "on_delay_1s", "on_open_shop"})
            Listen(key);
    }
    // Each callback captures this fixture, so the listeners go first. The null checks matter
    // because a failed ASSERT in SetUp returns early, before the UI and battle systems are
    // created, and TearDown still runs.
    void TearDown() override {
        for (auto& [key, callback] : _listeners)
            MEventSystem::getInstance().unregister(key, callback, MEventSystem::PRIORITY_MAX);
        _listeners.clear();
        if (_ui != nullptr)
            _ui->ClosePanel(UIPanelType::Battle, true);
        if (battle != nullptr)
            battle->ClearBattlefield();
        // The global pointer is cleared before its owner is destroyed, so nothing can reach a dead
        // system through it. The UI system below follows the same order.
        Global::BattleSys = nullptr;
        battle.reset();
        Global::UI = nullptr;
        _ui.reset();
        Global::EasySave = nullptr;
        Global::analysisSys = nullptr;
        Global::Cfg = nullptr;
        Global::AssetSys = nullptr;
        // The resets run in the reverse order of those in SetUp.
        RunDirectorView::ResetForTests();
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        UIFrameworkTest::TearDown();
    }

    static void SetLevel(int rank, int rankNum) {
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, rank);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::RankNum, rankNum);
    }
    static int Rank() { return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Rank); }
    static int Gold() { return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold); }

    // Adds the key to the log each time it fires. The callback is kept with its key because
    // unregister needs both; the key is captured by value, as the argument may be a temporary.
    void Listen(const std::string& key) {
        MEventSystem::CallBack callback([this, key](MEventArgs*) {
            log.push_back(key);
            return false;
        });
        MEventSystem::getInstance().register_(key, callback, MEventSystem::PRIORITY_MAX);
        _listeners.emplace_back(key, callback);
    }

    // Returns null when the panel did not open or is of another type, so callers that depend on it
    // should check.
    UIBattlePanel* Open() {
        _ui->OpenPanel(UIPanelType::Battle);
        return Panel();
    }
    UIBattlePanel* Panel() const {
        return dynamic_cast<UIBattlePanel*>(_ui->GetPanel(UIPanelType::Battle));
    }
    bool Showing(UIPanelType type) const { return _ui->IsShowing(type); }

    // The player's cells lie under key 1 and those of any other camp under key 2. The index counts
    // from 0, and the hero stands in cell 2. Both lookups use at, so a wrong index is reported
    // instead of creating an entry.
    CellData& CellOf(CampType camp, int index) {
        return *battle->DicCellData.at(camp == CampType::Player ? 1 : 2)
                    .at(static_cast<size_t>(index));
    }
    // The hero's attack speed (and so the boss's), written to the hero cell's stats.
    void SetHeroSpeed(float speed) {
        CellOf(CampType::Player, 2).SetStatCurrentValue("AttackSpeedReal", speed, true);
    }

    // Whole frames until the condition holds or the game seconds are out; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // Half a second gives 30 frames; a fraction of a frame is dropped.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            // Checked before each step, so a condition that already holds costs no frame.
            if (done())
                return true;
            StepFrames(1);
        }
        // One last look, since the condition may have come true in the final frame. With zero
        // seconds this is the only check.
        return done();
    }
    // Compares whole entries, whichever recorder wrote them: "SaveAll" alone would match neither
    // of the two save entries.
    int CountOf(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry ? 1 : 0;
        return n;
    }
    // The place of the first entry in the log; -1 when absent.
    int IndexOf(const std::string& entry) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == entry)
                return static_cast<int>(i);
        return -1;
    }

    // Declared before the two recorders, which take a reference to it: members are built in this
    // order and destroyed in reverse, so the log exists for as long as they do.
    EventLog log;
    LogAnalytics analytics{log};
    LogSave save{log};
    platform::SaveCache _saveCache;
    AssetSystem _assetSystem;
    std::unique_ptr<ConfigSystem> _cfg;
    std::unique_ptr<UISystem> _ui;
    std::unique_ptr<BattleSystem> battle;
    std::shared_ptr<Server::Role> hero;
    std::vector<std::pair<std::string, MEventSystem::CallBack>> _listeners;
};
