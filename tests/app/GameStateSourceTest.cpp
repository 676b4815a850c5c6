// What analytics reads of the player-data store (the values and the current hero, without ever
// creating an entry that would stand in the way of the loaded or default value) and of the battle
// system.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameStateSource.h"
#include "battle/Battlefield.h"
#include "core/Global.h"
#include "data/DataFixture.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"

namespace {

using Server::DataMgr;
using Server::PropertyId;
using Server::Role;

class GameStateSourceTest : public DataTest {};

TEST_F(GameStateSourceTest, AskingBeforeTheLoadCreatesNoEntry) {
    const GameStateSource source;
    // Before any load a missing entry reads as 0, which differs from the loaded default of 1
    // checked below for rank, seniority and race.
    EXPECT_EQ(source.PlayerValue(PropertyId::Rank), 0);
    EXPECT_EQ(source.PlayerValue(PropertyId::Gold), 0);
    EXPECT_EQ(source.HeroSeniority(), 0);
    EXPECT_EQ(source.HeroRaceId(), 0);
    EXPECT_EQ(source.HeroLevel(), 0);
    // No value here means the store is still empty, so none of the five reads above inserted
    // anything.
    EXPECT_EQ(DataMgr::SerializeToJson(), std::nullopt);

    // So the defaults that follow still apply.
    DataMgr::DeserializeFromJson("");
    // The same source object now answers 1 instead of 0, so it must read the store on each call
    // and keep no copy.
    EXPECT_EQ(source.PlayerValue(PropertyId::Rank), 1);
    EXPECT_EQ(source.HeroSeniority(), 1);
    EXPECT_EQ(source.HeroRaceId(), 1);
}

TEST_F(GameStateSourceTest, TheHeroValuesComeFromRoleOne) {
    auto hero = std::make_shared<Role>();
    // The three values differ from each other and from the default 1, so a mixed-up getter or a
    // fallback would show.
    hero->seniority = 4;
    hero->RaceId = 2;
    hero->Level = 11;
    DataMgr::SetValue<Role>(1, hero);
    DataMgr::SetValue<std::int32_t>(PropertyId::PulseNum, 35);
    DataMgr::Get<Role>(3);  // an empty boss entry is no hero

    const GameStateSource source;
    EXPECT_EQ(source.PlayerValue(PropertyId::PulseNum), 35);
    EXPECT_EQ(source.HeroSeniority(), 4);
    EXPECT_EQ(source.HeroRaceId(), 2);
    EXPECT_EQ(source.HeroLevel(), 11);

    // A null hero stored under key 1 must read like a missing one: the level drops from 11 to 0.
    DataMgr::SetValue<Role>(1, nullptr);
    EXPECT_EQ(source.HeroLevel(), 0);
}

TEST_F(GameStateSourceTest, TheBattleValuesComeFromTheBattleSystem) {
    const GameStateSource source;
    EXPECT_FALSE(source.HasBattlefield());
    EXPECT_FLOAT_EQ(source.PlayerRoleHp(), 0.0f);

    auto hero = std::make_shared<Role>();
    // Health is reported as a fraction of the maximum: 100 / 400 gives the 0.25 expected below.
    hero->HpMax = 400;
    hero->Hp = 100.0f;
    DataMgr::SetValue<Role>(1, hero);
    BattleSystem battle;
    // The global points at a local object, so it has to be cleared before this test returns.
    Global::BattleSys = &battle;
    battle.InitBattlefield();
    EXPECT_TRUE(source.HasBattlefield());
    // A battlefield alone implies neither a started battle nor a hero unit; both turn true only
    // after the set-up below.
    EXPECT_FALSE(source.IsBattleStarted());
    EXPECT_FALSE(source.HasHeroUnit());
    auto cell = std::make_shared<CellData>();
    cell->Index = 2;
    cell->RoleInfo = RoleInfo{RoleType::Player};
    battle.RefreshCellData(1, cell, 2, true);
    battle.ResetUnits(CampType::Player);
    auto stats = platform::StatSet::FromAsset("Stats/Figure");
    cell->InitStats(stats.get());
    battle.Battlefield()->StartRound();
    // Different counts, 3 and 2, so swapped getters would fail.
    battle.SkillCardCount = 3;
    battle.EliteRoomCount = 2;
    EXPECT_TRUE(source.IsBattleStarted());
    EXPECT_TRUE(source.HasHeroUnit());
    EXPECT_FLOAT_EQ(source.PlayerRoleHp(), 0.25f);
    EXPECT_EQ(source.SkillCardCount(), 3);
    EXPECT_EQ(source.EliteRoomCount(), 2);

    battle.ClearBattlefield();
    // The battle system is still registered here, so these answers depend on the battlefield and
    // not just on the global pointer.
    EXPECT_FALSE(source.HasBattlefield());
    EXPECT_FALSE(source.HasHeroUnit());
    Global::BattleSys = nullptr;
}

}  // namespace
