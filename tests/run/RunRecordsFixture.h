// Base fixture of the battle system's record tests: core's, config's and data's stores start
// clean (seeded random source), the configuration tables are served from memory (every table the
// test does not give is empty), the line-per-record files live in an asset folder of the test's
// own, and a battle system is built over them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "config/TestRows.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/Role.h"
#include "run/BattleSystem.h"
#include "testing/TempAssets.h"

class RunRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        _assets = std::make_unique<TempAssets>();
    }
    void TearDown() override {
        _battle.reset();
        Global::Cfg = nullptr;
        _assets.reset();
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    // Loads the tables (call once, before Battle()).
    void UseTables(const TestRows::Loader& loader = {}) {
        QuarnConfigManager::SetLoaderForTests(loader);
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
    }

    // The battle system, built on first use (over empty tables unless the test loaded some).
    BattleSystem& Battle() {
        if (Global::Cfg == nullptr)
            UseTables();
        if (_battle == nullptr)
            _battle = std::make_unique<BattleSystem>();
        return *_battle;
    }

    // Writes the line-per-record file of a record type, one "id=json" line per row.
    void WriteRecords(const std::string& type, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        _assets->Write("TextAsset/Config/" + type + ".txt", text);
    }

    static std::shared_ptr<Server::Role> StoreHero() {
        auto hero = std::make_shared<Server::Role>();
        hero->Name = "hero";
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        return hero;
    }

    static void SetValue(std::int32_t propertyId, std::int32_t value) {
        Server::DataMgr::SetValue<std::int32_t>(propertyId, value);
    }

private:
    std::unique_ptr<TempAssets> _assets;
    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::unique_ptr<BattleSystem> _battle;
};
