// Whole fights from the shipped tables through the headless stand-in for the battle screen: a
// new hero's first fight is won and reported once, the next wave follows the next level's row
// and is fought too, and closing leaves nothing hooked.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BattleSystemFixture.h"
#include "config/GenerateMonster.h"
#include "config/Level.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "data/BattleInterface.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "run/GenerateEnemy.h"
#include "testing/HeadlessFight.h"

namespace {

// Both tests drive the battle object of the base fixture. The first lets HeadlessFight play two
// waves from opening to close; the second starts the round itself and reports damage by hand, so
// each death can be checked right after the call that causes it.
class HeadlessFightTest : public BattleSystemFixture {
protected:
    void SetUp() override {
        BattleSystemFixture::SetUp();
        std::shared_ptr<Server::Role> hero = RoleInterface::InitCreateRole(1);
        hero->Level = 1;
        // The hero gets its skill before NewRole receives it, so nothing here depends on what
        // NewRole does with the pointer. If the lookup yields nothing, the hero simply enters
        // without this skill.
        if (auto skill = RoleInterface::GetSkill(10000, 1))
            hero->ListSkill.push_back(*skill);
        RoleInterface::NewRole(hero);
        Server::DataMgr::SetValue<Server::Role>(3, RoleInterface::InitManualCreateRole(1));
        SetLevel(1, 10);
    }

    // Every monster of the wave has the HP and attack of the current level's row and the wave's
    // template.
    void ExpectWaveScaledFromLevel(int rank) {
        // A failed ASSERT leaves this helper, not the test that called it; the caller runs on with
        // its next line.
        ASSERT_NE(battle->CurrentGenMonster, nullptr);
        const QuarnConfig::GenerateMonster& row = *battle->CurrentGenMonster->CurrentGenMonster;
        const QuarnConfig::Level& level = *Global::Cfg->GetLevelByLayer(rank);
        int monsters = 0;
        for (int cell = 0; cell < 5; ++cell) {
            const auto& info = Cell(2, cell)->EnemyInfo;
            if (!info)
                continue;
            // Empty cells are skipped, so the count is compared with the row's two numbers at the
            // end. Without that, a wave with no monsters would pass unnoticed.
            ++monsters;
            // The product is cut down, not rounded: a level HP of 33 with a multiplier of 1.5
            // gives 49.5 and so 49.
            EXPECT_EQ(info->Hp, static_cast<int>(std::floor(level.Hp() * row.HpMultiply())));
            EXPECT_EQ(info->Attack,
                      static_cast<int>(std::floor(level.Attack() * row.AttackMultiply())));
            EXPECT_NE(Cell(2, cell)->unit, nullptr);
            EXPECT_FLOAT_EQ(Cell(2, cell)->GetStatCurrentValue("Hp"), static_cast<float>(info->Hp))
                << "the figure's stats hold the monster";
        }
        EXPECT_EQ(monsters, row.meleeNumber() + row.remotelyNumber());
    }
};

TEST_F(HeadlessFightTest, ANewHerosFirstFightsAreWonReportedOnceAndCloseCleanly) {
    platform::Log::Capture capture;
    // The count is taken before HeadlessFight exists and compared after Close, so subscribers that
    // were there already do not disturb the check.
    const size_t subscribers = Observable::OnUpdate.Count();
    HeadlessFight fight(*battle);
    fight.Open();
    ExpectWaveScaledFromLevel(1);

    EXPECT_EQ(fight.Fight(), HeadlessFight::Outcome::Won);
    EXPECT_EQ(fight.EnemyCleared(), 1);
    EXPECT_EQ(fight.PlayerCleared(), 0);
    EXPECT_GT(fight.FightSeconds(), 1.0);
    const auto roundEnds = analytics.Of("round_end");
    ASSERT_EQ(roundEnds.size(), 1u);
    EXPECT_EQ(roundEnds[0].second, (AnalyticsProperties{{"EnemyClear", true}}));

    // The rank is refreshed before the next wave is asked for; the wave that follows is then
    // measured against level 2.
    BattleInterface::RefreshRank();
    fight.NextWave();
    EXPECT_FALSE(battle->IsRoundWoundUp());
    ExpectWaveScaledFromLevel(2);
    EXPECT_EQ(fight.Fight(), HeadlessFight::Outcome::Won);
    EXPECT_EQ(fight.EnemyCleared(), 2);
    EXPECT_EQ(analytics.Of("round_end").size(), 2u);

    fight.Close();
    for (const char* key : BattleSystem::TriggerKeys())
        EXPECT_EQ(MEventSystem::getInstance().HandleCount(key), 0u) << key;
    EXPECT_EQ(Observable::OnUpdate.Count(), subscribers) << "no frame subscriber is left";
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 0);
    // The count above tells how many errors were logged; this loop puts their text into the
    // failure output.
    for (const auto& line : capture.Lines()) {
        if (line.level == platform::LogLevel::Error)
            ADD_FAILURE() << line.text;
    }
}

TEST_F(HeadlessFightTest, ALethalHpReportKillsThroughTheCellsHealthReport) {
    HeadlessFight fight(*battle);
    fight.Open();
    battle->OnStartRound();
    int first = -1;
    int monsters = 0;
    for (int cell = 0; cell < 5; ++cell) {
        if (Cell(2, cell)->unit != nullptr) {
            ++monsters;
            if (first < 0)
                first = cell;
        }
    }
    ASSERT_GE(first, 0);
    battle->OnEnemyHurt(first, 1'000'000);
    EXPECT_EQ(battle->FindUnit(CampType::Enemy, first), nullptr);
    EXPECT_TRUE(Cell(2, first)->IsEmpty());
    // The side counts as cleared only when its last monster falls: with one monster the count is
    // 1, with two it is still 0.
    EXPECT_EQ(fight.EnemyCleared(), monsters == 1 ? 1 : 0);

    // With a single monster the kill above has already cleared the enemy side, so the hero's death
    // is tried only while enemies remain.
    if (monsters > 1) {
        battle->OnPlayerHurt(1'000'000);
        EXPECT_EQ(battle->Player(), nullptr);
        EXPECT_EQ(fight.PlayerCleared(), 1);
    }

    // The boss, alone in cell 2, dies the same way.
    fight.Close();
    // The level changes between Close and Open, so the second opening builds its wave from the new
    // one.
    SetLevel(10, 10);
    fight.Open();
    battle->OnStartRound();
    ASSERT_TRUE(Cell(2, 2)->RoleInfo);
    battle->OnEnemyHurt(2, 1'000'000);
    EXPECT_EQ(fight.EnemyCleared(), 1);
    EXPECT_TRUE(battle->IsRoundWoundUp());
}

}  // namespace
