// Base fixture of the battle system's tests: every process-wide store starts clean, the random
// source is seeded, the shipped tables answer through Global::Cfg, the save keeps its keyed lists
// in memory, and analytics events and the system's dialogs are recorded. Helpers store a hero
// and a boss, set the level, open the battle screen's battlefield with the hero's camp, and bind
// each cell of a camp to a stat set made from the shipped figure definitions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleReset.h"
#include "battle/Battlefield.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "core/AnalyticsProperties.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Random.h"
#include "platform/saves/SaveCache.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/IBattleDialogs.h"
#include "run/KelvaroUnit.h"
#include "run/RunDirectorView.h"

class RecordingAnalytics : public IAnalysisSystem {
public:
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        events.emplace_back(key, extParam != nullptr ? *extParam : AnalyticsProperties::object());
    }
    std::vector<std::pair<std::string, AnalyticsProperties>> Of(const std::string& key) const {
        std::vector<std::pair<std::string, AnalyticsProperties>> found;
        for (const auto& event : events) {
            if (event.first == key)
                found.push_back(event);
        }
        return found;
    }
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
};

class RecordingDialogs : public IBattleDialogs {
public:
    void OpenBattleEvent(const BattleEventInfo& info) override { battleEvents.push_back(info); }
    void OpenSelectEvent(const std::string& shopId) override { shops.push_back(shopId); }
    std::vector<BattleEventInfo> battleEvents;
    std::vector<std::string> shops;
};

class BattleSystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        RunDirectorView::ResetForTests();
        platform::Random::InitState(20261227);
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        Global::analysisSys = &analytics;
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        battle->Dialogs = &dialogs;
    }
    void TearDown() override {
        if (battle != nullptr)
            battle->ClearBattlefield();
        battle.reset();
        _stats.clear();
        Global::BattleSys = nullptr;
        Global::analysisSys = nullptr;
        Global::Cfg = nullptr;
        RunDirectorView::ResetForTests();
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    // The tables again, each read through the loader (the shipped tables with the test's
    // changes), with a new battle system over them.
    void ReloadConfig(QuarnConfig::Tables::Loader loader) {
        battle.reset();
        ResetConfigForTests();
        QuarnConfigManager::SetLoaderForTests(std::move(loader));
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        battle->Dialogs = &dialogs;
    }

    static std::shared_ptr<Server::Role> StoreHero() {
        auto hero = std::make_shared<Server::Role>();
        hero->Name = "hero";
        hero->Level = 1;
        hero->HpMax = 300;
        hero->Hp = 300;
        hero->MpMax = 100;
        hero->Mp = 100;
        hero->Attack = 20;
        hero->AttackSpeed = 1.0f;
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        return hero;
    }
    // The boss's skill qualities are the run's monster races.
    static std::shared_ptr<Server::Role> StoreBoss(const std::vector<int>& races) {
        auto boss = std::make_shared<Server::Role>();
        boss->Name = "boss";
        boss->Level = 1;
        boss->HpMax = 500;
        boss->Hp = 500;
        boss->Attack = 10;
        boss->AttackSpeed = 1.0f;
        for (int race : races)
            boss->ListSkill.push_back(Server::Skill{10001, race, 3});
        Server::DataMgr::SetValue<Server::Role>(3, boss);
        return boss;
    }
    static void SetLevel(int rank, int rankNum) {
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, rank);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::RankNum, rankNum);
    }

    // The battlefield with the hero's camp built and bound.
    void OpenBattle() {
        battle->InitBattlefield();
        battle->DicCellData.clear();
        battle->RefreshPlayerInfo(true);
        BindCamp(1);
    }
    void BindCamp(std::int32_t campKey) {
        for (const std::shared_ptr<CellData>& cell : battle->DicCellData[campKey]) {
            _stats.push_back(platform::StatSet::FromAsset("Stats/Figure"));
            cell->InitStats(_stats.back().get());
        }
    }
    std::shared_ptr<CellData> Cell(std::int32_t campKey, std::int32_t index) {
        return battle->DicCellData[campKey][static_cast<size_t>(index)];
    }
    KelvaroUnit* Hero() const { return dynamic_cast<KelvaroUnit*>(battle->Player()); }

    RecordingAnalytics analytics;
    RecordingDialogs dialogs;
    std::unique_ptr<BattleSystem> battle;

private:
    platform::SaveCache _saveCache;
    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::vector<std::unique_ptr<platform::StatSet>> _stats;
};
