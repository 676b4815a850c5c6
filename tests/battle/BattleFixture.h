// Base fixture of the engine tests: a clean platform (seeded random source, no log sinks), one
// battlefield with a recording view, and fake units that live as long as the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeUnit.h"
#include "RecordingView.h"
#include "TestBuffs.h"
#include "battle/Battlefield.h"
#include "platform/PlatformReset.h"

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetPlatformForTests();
        battle.SetView(&view);
    }
    void TearDown() override { platform::ResetPlatformForTests(); }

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

    Battlefield battle;
    RecordingView view;

private:
    std::vector<std::unique_ptr<FakeUnit>> _units;
};
