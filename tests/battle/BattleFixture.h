// Base fixture of the engine tests: clean platform, configuration and battle stores (seeded random
// source, no log sinks, no cached assets or records), one battlefield with a recording view, and
// fake units that live as long as the test.
//
// Game time comes from the frame driver, stepped by hand: Frame advances it and ticks the
// battlefield, Wait advances it alone (as while paused or between rounds). Assets are the shipped
// ones unless a test moves to a folder of its own (UseAssetFolder) and writes what it needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FakeUnit.h"
#include "RecordingView.h"
#include "TestBuffs.h"
#include "battle/BattleReset.h"
#include "battle/Battlefield.h"
#include "config/ConfigReset.h"
#include "platform/PlatformReset.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        battle.SetView(&view);
    }
    void TearDown() override {
        ResetAll();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }

    // A unit of the camp, added to the battlefield.
    FakeUnit& Unit(CampType camp, const std::string& name, float hp = 100.0f) {
        FakeUnit& unit = Detached(camp, name, hp);
        battle.AddUnit(&unit);
        return unit;
    }
    // A unit of the camp that is not on the battlefield.
    FakeUnit& Detached(CampType camp, const std::string& name, float hp = 100.0f) {
        _units.push_back(std::make_unique<FakeUnit>(&battle, camp, name, hp));
        return *_units.back();
    }

    static std::vector<std::string> Names(const std::vector<IUnit*>& units) {
        std::vector<std::string> names;
        for (IUnit* unit : units) names.push_back(unit == nullptr ? "null" : unit->Name());
        return names;
    }

    // One frame of dt seconds: game time advances, then the battlefield ticks.
    void Frame(float dt) {
        platform::FrameDriver::Step(dt);
        battle.OnUpdate(dt);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Game time advances by dt without a tick of the battlefield.
    static void Wait(float dt) { platform::FrameDriver::Step(dt); }

    // An empty folder named after the running test, made the asset root.
    static void UseAssetFolder() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path root =
            std::filesystem::path(::testing::TempDir()) / "kelvaro-battle" /
            (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        platform::Paths::SetAssetRoot(root);
    }
    // Writes text to a file under the asset root.
    static void WriteAsset(const std::string& relativePath, std::string_view text) {
        const std::filesystem::path file = platform::Paths::AssetRoot() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    Battlefield battle;
    RecordingView view;

private:
    static void ResetAll() {
        platform::ResetPlatformForTests();
        ResetConfigForTests();
        ResetBattleForTests();
    }

    std::vector<std::unique_ptr<FakeUnit>> _units;
};
