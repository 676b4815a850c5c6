// Where the main menu's start button leads: the heir screen after a hero's death, else the
// battle screen. Neither panel has a row in the panel table here, so the panel manager names
// the type it was asked for in its error line.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "screens/meta/GamePlaySystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UISystem.h"

namespace {

using platform::Log;
using platform::LogLevel;

class JumpBattleTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetDataForTests();
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
    }
    void TearDown() override {
        Global::UI = nullptr;
        _ui.reset();
        ResetDataForTests();
        UIFrameworkTest::TearDown();
    }

    std::unique_ptr<UISystem> _ui;
};

TEST_F(JumpBattleTest, ADeadHeroLeadsToTheHeirsAndALivingOneToBattle) {
    struct Case {
        bool isDeath;
        const char* panel;
    };
    for (const Case& c : {Case{true, ": Inherit"}, Case{false, ": Battle"}}) {
        auto hero = std::make_shared<Server::Role>();
        hero->IsDeath = c.isDeath;
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        Log::Capture log;
        GamePlaySystem().JumpBattle();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.panel)) << c.panel;
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

}  // namespace
