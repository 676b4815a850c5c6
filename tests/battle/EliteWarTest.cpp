// The EliteWar command: what it installs on the battlefield, and how the fight's end runs its win
// command and uninstalls it.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/CommandEliteWar.h"
#include "battle/CommandHelper.h"
#include "config/ParseJson.h"
#include "config/QuarnConfigManager.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"

using platform::LogLevel;

namespace {

// Monster rows 1 to 9; every other table as shipped.
class EliteWarTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetDataForTests();
        // Only tbmonster is replaced, so which ids exist is decided here: 1 to 9 have a row, and
        // ids such as 70 or 80 do not.
        QuarnConfigManager::SetLoaderForTests([](const std::string& file) {
            if (file != "tbmonster")
                return QuarnConfigManager::LoadShippedTable(file);
            std::string rows = "[";
            for (int id = 1; id <= 9; ++id) {
                // Builds one JSON array, with a comma in front of each row but the first.
                rows += std::string(id == 1 ? "" : ",") + R"({"id": ")" + std::to_string(id) +
                        R"(", "name": "m", "melee": 0, "raceType": 0, "raceSkillId": 0,
                        "skillId": 0, "size": 1})";
            }
            return QuarnConfig::ParseJson(rows + "]");
        });
    }
    void TearDown() override {
        // The loader is set through a static call and would outlast the fixture, so it is taken
        // out again here.
        QuarnConfigManager::SetLoaderForTests(nullptr);
        ResetDataForTests();
        BattleTest::TearDown();
    }
    static int32_t Gold() { return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold); }
    FakeUnit& hero = Unit(CampType::Player, "hero");
};

}  // namespace

TEST_F(EliteWarTest, AWinRunsTheWinCommandAndBothEndsUninstall) {
    for (const bool win : {true, false}) {
        // Clears the gold of the won pass, so the 0 expected after the lost one proves that the
        // win command did not run.
        ResetDataForTests();
        CommandHelper::Execute(&battle, &hero,
                               "EliteWar --mid 7,8 --winCmd (RandomCoin --min 1 --max 2)");
        IEliteWar* elite = battle.EliteWar();
        ASSERT_NE(elite, nullptr);
        EXPECT_EQ(elite->MonsterIds(), (std::vector<std::string>{"7", "8"}));
        // The list has five places even with two monsters, and only the first is marked elite.
        EXPECT_EQ(elite->MonsterEliteState(),
                  (std::vector<bool>{true, false, false, false, false}));
        // The fight's end takes the fight off the battlefield, so elite is not used after this
        // call.
        elite->OnBattleFinish(win);
        // --min 1 --max 2 can only draw 1, because the maximum is excluded, so the result is
        // exact.
        EXPECT_EQ(Gold(), win ? 1 : 0);
        EXPECT_EQ(battle.EliteWar(), nullptr);
    }
}

TEST_F(EliteWarTest, TheArgumentsFillTheFightAndASecondCommandReplacesTheFirst) {
    CommandHelper::Execute(
        &battle, &hero,
        "EliteWar --mid 1,2,3 --op 7 --generate 2 --winCmd (RandomCoin --min 50 --max 80)");
    const auto* first = dynamic_cast<Battle::Command::EliteWar*>(battle.EliteWar());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OptionId(), 7);
    EXPECT_EQ(first->GenerateId(), 2);
    // The win command is kept as text without its outer parentheses, ready to be executed later.
    EXPECT_EQ(first->winCmd(), "RandomCoin --min 50 --max 80");
    EXPECT_EQ(first->user(), &hero);
    EXPECT_EQ(first->battle(), &battle);

    // No blank stands between ")" and "--op": with one, the reader would take "--op" as the value
    // of a nameless argument and the option would be lost. The first fight is replaced here, so
    // first is not used any more.
    CommandHelper::Execute(&battle, &hero,
                           "EliteWar --mid 4 --winCmd (RandomCoin --min 1 --max 2)--op 3");
    ASSERT_NE(battle.EliteWar(), nullptr);
    EXPECT_EQ(battle.EliteWar()->MonsterIds(), std::vector<std::string>{"4"});
    EXPECT_EQ(battle.EliteWar()->OptionId(), 3);
}

TEST_F(EliteWarTest, SevenIdsKeepFiveAndIdsWithoutARowAreDropped) {
    platform::Log::Capture log;
    CommandHelper::Execute(&battle, &hero, "EliteWar --mid 1,2,3,4,5,6,7");
    ASSERT_NE(battle.EliteWar(), nullptr);
    EXPECT_EQ(battle.EliteWar()->MonsterIds(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one line per id left out";

    log.Clear();
    // 70, the empty entry and 80 have no row, which makes three errors; 2 and 3 keep their order.
    CommandHelper::Execute(&battle, &hero, "EliteWar --mid 70,2,,80,3");
    ASSERT_NE(battle.EliteWar(), nullptr);
    EXPECT_EQ(battle.EliteWar()->MonsterIds(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    // Ends the fight from before, so the empty slot checked below shows that the next command
    // installed nothing.
    battle.EliteWar()->OnBattleFinish(false);
    log.Clear();
    // Both ids are dropped. That leaves no fight and an error in the log, but it does not stop the
    // text, so the second command still pays its 3.
    CommandHelper::Execute(&battle, &hero, "EliteWar --mid 70,80  RandomCoin --min 3 --max 3");
    EXPECT_EQ(battle.EliteWar(), nullptr) << "nothing left to fight";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no elite fight is installed"));
    EXPECT_EQ(Gold(), 3) << "the text goes on";
}

// OnBattleFinish of the first fight is still running when its win command puts another one in the
// slot. The first must stay alive until that call returns, and its last step then clears the slot,
// which removes the new fight as well.
TEST_F(EliteWarTest, AWinCommandThatInstallsAnotherFightDoesNotPullTheFloorAway) {
    // The win command replaces the fight whose end is running it.
    CommandHelper::Execute(&battle, &hero, "EliteWar --mid 1 --winCmd (EliteWar --mid 2)");
    ASSERT_NE(battle.EliteWar(), nullptr);
    battle.EliteWar()->OnBattleFinish(true);
    EXPECT_EQ(battle.EliteWar(), nullptr) << "the finished fight's end clears the slot";
}
