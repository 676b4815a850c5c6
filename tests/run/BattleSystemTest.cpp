// The battle system's fight driver: deaths and the one wind-up of a fight, the round's start and
// end (with an elite fight's result dialog), HP reports, the boss timing and tally, the killer's
// id, the between-fight routing and battle-event options, and the battlefield's life.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleSystemFixture.h"
#include "battle/PropertyId.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/CfgBattleEventOption.h"
#include "config/ConfigManager.h"
#include "config/Monster.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/EventDispatcher.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "platform/base/Log.h"
#include "run/GenerateEnemy.h"

namespace {

using Battle::PropertyId;

// Plays whole fights through the battle system's public calls: a wave is generated and bound, the
// round starts, units are removed or hurt, and the round is ended by hand. Results are read from
// three places: the hero's stored record, the recorded analytics and dialogs, and the onRoundEnd
// callback, which notes the state at the moment it is called. That snapshot is what makes the
// order of the steps inside a fight's wind-up testable. Camp key 1 is the hero's side and 2 the
// monsters', and the hero stands in cell 2 of his camp.
class BattleSystemTest : public BattleSystemFixture {
protected:
    void SetUp() override {
        BattleSystemFixture::SetUp();
        _hero = StoreHero();
        StoreBoss({0, 1});
        // Rank 1 of 5 gives ordinary waves; tests that need the boss wave set 5 of 5 and refresh.
        SetLevel(1, 5);
        OpenBattle();
        battle->onRoundEnd = [this](CampType camp) {
            ends.push_back(camp);
            // What the hero's record and analytics held when the screen heard it.
            attackAtEnd.push_back(_hero->Attack);
            eventsAtEnd.push_back(analytics.events.size());
        };
    }
    void NewWave(bool isInit = false) {
        // The refresh comes first because binding walks the cells it leaves in camp 2 and gives
        // each its stat set.
        battle->RefreshEnemyInfo(isInit);
        BindCamp(2);
    }
    // Gives the indexes of the occupied cells. Which cells a wave fills is not fixed, so tests ask
    // here instead of naming a cell; a cell without a unit and one already emptied are both
    // skipped.
    std::vector<int> MonsterCells() {
        std::vector<int> cells;
        for (int cell = 0; cell < 5; ++cell) {
            if (Cell(2, cell)->unit != nullptr && !Cell(2, cell)->IsEmpty())
                cells.push_back(cell);
        }
        return cells;
    }
    void KillMonsters() {
        // The list of cells is made once before the loop, so removing monsters does not disturb
        // the walk.
        for (int cell : MonsterCells())
            battle->RemoveItemData(CampType::Enemy, cell);
    }

    std::shared_ptr<Server::Role> _hero;
    std::vector<CampType> ends;
    std::vector<int> attackAtEnd;
    std::vector<size_t> eventsAtEnd;
};

TEST_F(BattleSystemTest, TheLastMonsterEndsTheFightOnceThenTheRecordThenOneRoundEnd) {
    NewWave(true);
    battle->OnStartRound();
    // Changes the live stat only. The record keeps 20 until the win copies the stat back as a
    // whole number, 37.9 becoming 37.
    Cell(1, 2)->SetStatCurrentValue("Attack", 37.9f, true);
    const std::vector<int> cells = MonsterCells();
    ASSERT_FALSE(cells.empty());

    // Stops one short of the last monster. Writing i + 1 on the left avoids subtracting from an
    // unsigned size.
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        battle->RemoveItemData(CampType::Enemy, cells[i]);
        EXPECT_TRUE(Cell(2, cells[i])->IsEmpty()) << "the cell is emptied";
        EXPECT_EQ(Cell(2, cells[i])->Stats()->EffectCount(), 0);
    }
    EXPECT_TRUE(ends.empty()) << "monsters remain";
    EXPECT_TRUE(analytics.Of("round_end").empty()) << "round_end goes once per fight";

    battle->RemoveItemData(CampType::Enemy, cells.back());
    ASSERT_EQ(ends, std::vector<CampType>{CampType::Enemy});
    EXPECT_EQ(attackAtEnd[0], 20) << "onRoundEnd before the stats go back into the record";
    EXPECT_EQ(eventsAtEnd[0], 0u) << "and before round_end";
    EXPECT_EQ(_hero->Attack, 37);
    const auto roundEnds = analytics.Of("round_end");
    ASSERT_EQ(roundEnds.size(), 1u);
    EXPECT_EQ(roundEnds[0].second, (AnalyticsProperties{{"EnemyClear", true}}));
    EXPECT_TRUE(battle->IsRoundWoundUp());

    // The hero dies after the win: removed, but the fight is not reported again.
    Cell(1, 2)->SetStatCurrentValue("Attack", 50.0f, true);
    battle->RemoveItemData(CampType::Player, 2);
    EXPECT_EQ(battle->Player(), nullptr);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(analytics.Of("round_end").size(), 1u);
    EXPECT_EQ(_hero->Attack, 37) << "no copy either";
    EXPECT_TRUE(battle->IsRoundWoundUp()) << "the screen reads it to end the run as lost";
}

TEST_F(BattleSystemTest, TheHerosDeathLosesAndADeathEmptyingBothCampsWins) {
    NewWave(true);
    battle->OnStartRound();
    // The hero's removal takes the same path as a monster's, but reports the player's camp and
    // sends EnemyClear as false.
    battle->RemoveItemData(CampType::Player, 2);
    EXPECT_EQ(ends, std::vector<CampType>{CampType::Player});
    ASSERT_EQ(analytics.Of("round_end").size(), 1u);
    EXPECT_EQ(analytics.Of("round_end")[0].second, (AnalyticsProperties{{"EnemyClear", false}}));
    EXPECT_EQ(_hero->Attack, 20) << "a loss copies nothing back";

    // A new opening; with one monster left the hero's unit leaves without a report, then the
    // last monster's death empties both camps.
    ends.clear();
    analytics.events.clear();
    OpenBattle();
    EXPECT_FALSE(battle->IsRoundWoundUp()) << "a new opening";
    NewWave(true);
    battle->OnStartRound();
    const std::vector<int> cells = MonsterCells();
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        battle->RemoveItemData(CampType::Enemy, cells[i]);
    // Unlike RemoveItemData, DeadUnit takes the unit away without winding up the fight. The single
    // entry expected in ends below depends on that.
    battle->DeadUnit(CampType::Player, 2);
    battle->RemoveItemData(CampType::Enemy, cells.back());
    EXPECT_EQ(ends, std::vector<CampType>{CampType::Enemy}) << "the monster camp is tested first";
    EXPECT_EQ(analytics.Of("round_end")[0].second, (AnalyticsProperties{{"EnemyClear", true}}));
}

TEST_F(BattleSystemTest, TheRoundStartsSyncsTheSlotsAppliesBlessingsAndReadiesEverySkill) {
    _hero->ListSkill = {Server::Skill{10000, 0, 1}};
    // Fills the slots from the record while the skill is at level 1. The record is then raised to
    // 3 directly, so the slot lags behind until the round starts.
    battle->RefreshPlayerSkills();
    SkillData* slot = Hero()->SkillGroup()->GetByIndex(0);
    ASSERT_NE(slot, nullptr);
    slot->ResetCd();
    // Makes sure the cooldown really runs; otherwise the later check for a ready slot would pass
    // without anything having been done.
    ASSERT_TRUE(slot->IsInCd());
    _hero->ListSkill[0].Level = 3;
    _hero->BlessList = {"bless_01"};
    NewWave(true);

    battle->OnStartRound();
    EXPECT_TRUE(battle->Battlefield()->IsStart());
    EXPECT_EQ(slot->Level(), 3) << "levels re-read from the record";
    EXPECT_FALSE(slot->IsInCd()) << "every slot made ready";
    EXPECT_EQ(_hero->ActiveBlessList, std::vector<std::string>{"bless_01"});

    // Put on cooldown once more, so that the end of the round has to make the slot ready by
    // itself.
    slot->ResetCd();
    battle->OnEndRound();
    EXPECT_FALSE(battle->Battlefield()->IsStart());
    EXPECT_FALSE(slot->IsInCd());
    EXPECT_EQ(battle->CurrentGenMonster, nullptr) << "forgotten at each fight's end";
    EXPECT_TRUE(dialogs.battleEvents.empty()) << "no elite fight, no dialog";
}

TEST_F(BattleSystemTest, AnEliteFightIsClearedOnlyWhenItsResultDialogCloses) {
    NewWave(true);
    // The option sets up the elite fight while an ordinary wave is still standing. That wave is
    // cleared and its end forgotten before the next refresh brings the elite.
    battle->ExecuteBattleEventOption(*ConfigManager::GetCfg<CfgBattleEventOption>(6, true));
    ASSERT_NE(battle->Battlefield()->EliteWar(), nullptr);
    KillMonsters();
    ends.clear();

    NewWave();
    // In an elite wave the outer object exists and only its inner pointer is null. A boss wave
    // differs: there the outer pointer itself is null.
    EXPECT_EQ(battle->CurrentGenMonster->CurrentGenMonster, nullptr) << "an elite fight's wave";
    EXPECT_EQ(Cell(2, 0)->EnemyInfo->RoleType, RoleType::Elite);
    EXPECT_FALSE(battle->IsRoundWoundUp());
    battle->OnStartRound();
    KillMonsters();
    ASSERT_EQ(ends, std::vector<CampType>{CampType::Enemy});
    // Ending the round only opens the dialog and hands the clearing to its onClose. The recording
    // dialog just stores the info, so the elite fight lasts until the test makes that call.
    battle->OnEndRound();

    ASSERT_EQ(dialogs.battleEvents.size(), 1u);
    const BattleEventInfo& info = dialogs.battleEvents[0];
    EXPECT_EQ(info.mode, 2);
    EXPECT_EQ(info.eventCfg, nullptr);
    ASSERT_NE(info.optionCfg, nullptr);
    EXPECT_EQ(info.optionCfg->id, 7);
    EXPECT_FALSE(info.isTriggerEvent);
    EXPECT_NE(battle->Battlefield()->EliteWar(), nullptr) << "still there while the dialog shows";

    // Read right before closing, so the rise of at least 150 can only come from the close itself.
    const int gold = Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold);
    info.onClose();
    EXPECT_EQ(battle->Battlefield()->EliteWar(), nullptr);
    EXPECT_GE(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold), gold + 150)
        << "its win command ran";
    // By now the elite fight is gone, so the callback must cope with finding none.
    info.onClose();
    EXPECT_EQ(battle->Battlefield()->EliteWar(), nullptr) << "a second close changes nothing";
}

TEST_F(BattleSystemTest, BetweenFightsTheDirectorsShopDecidesTheRoute) {
    std::vector<bool> shown;
    const EventDispatcher::Listener<EventsType::OnShowBattleBtn> listener(
        [&shown](bool value) { shown.push_back(value); });
    EventDispatcher::Register<EventsType::OnShowBattleBtn>(listener);

    // No shop has been set since the reset, so the route leads to the battle button, without an
    // analytics event or a dialog.
    battle->CheckJumpOtherPanel(3, true);
    EXPECT_EQ(shown, std::vector<bool>{true}) << "shop action 0: the next fight";
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(dialogs.shops.empty());

    // The second callback supplies the director's shop id. With one given, the same call reports
    // and opens that shop, and the button event is not sent again.
    RunDirectorView::SetForTests({}, [] { return std::string("shop_2"); });
    battle->CheckJumpOtherPanel(3, true);
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(analytics.Of("open_battle_shop").size(), 1u);
    EXPECT_EQ(analytics.Of("open_battle_shop")[0].second,
              (AnalyticsProperties{{"shop_id", "shop_2"}}));
    EXPECT_EQ(dialogs.shops, std::vector<std::string>{"shop_2"});
    // The listener refers to a local vector and the dispatcher outlives this test, so it has to be
    // removed before the function returns.
    EventDispatcher::Unregister<EventsType::OnShowBattleBtn>(listener);
}

TEST_F(BattleSystemTest, AnOptionRunsItsCommandsOnTheHeroThenRefreshesTheFigure) {
    int refreshed = 0;
    const EventDispatcher::Listener<EventsType::OnRefreshRoleSkeleton> listener(
        [&refreshed] { ++refreshed; });
    EventDispatcher::Register<EventsType::OnRefreshRoleSkeleton>(listener);
    // Taken before the option runs, since the check is on the difference: option 5 raises the
    // attack by 5.
    const float attack = Hero()->GetProperty(PropertyId::ATTACK);
    battle->ExecuteBattleEventOption(*ConfigManager::GetCfg<CfgBattleEventOption>(5, true));
    EXPECT_FLOAT_EQ(Hero()->GetProperty(PropertyId::ATTACK), attack + 5);
    EXPECT_EQ(refreshed, 1);
    EventDispatcher::Unregister<EventsType::OnRefreshRoleSkeleton>(listener);
}

TEST_F(BattleSystemTest, HpReportsLowerTheUnitsOfTheirCellsAndNeverBelowZero) {
    NewWave(true);
    const float hp = Hero()->GetProperty(PropertyId::HP);
    // A report of 0 is a valid call and leaves the HP as it was.
    battle->OnPlayerHurt(0);
    EXPECT_FLOAT_EQ(Hero()->GetProperty(PropertyId::HP), hp);
    battle->OnPlayerHurt(25);
    EXPECT_FLOAT_EQ(Hero()->GetProperty(PropertyId::HP), hp - 25);
    // The reported HP is a share of the maximum, compared with a small tolerance because both
    // sides are float divisions.
    EXPECT_NEAR(battle->GetPlayerRoleHp(), (hp - 25) / Hero()->GetProperty(PropertyId::HP_MAX),
                1e-6);

    const int cell = MonsterCells().front();
    IUnit* monster = Cell(2, cell)->unit;
    const float monsterHp = monster->GetProperty(PropertyId::HP);
    battle->OnEnemyHurt(cell, 7);
    EXPECT_FLOAT_EQ(monster->GetProperty(PropertyId::HP), monsterHp - 7);
    // Far more than the monster has left: its HP stops at 0 instead of going negative. The same
    // unit is read again afterwards, as a report lowers HP without removing the unit.
    battle->OnEnemyHurt(cell, 100000);
    EXPECT_FLOAT_EQ(monster->GetProperty(PropertyId::HP), 0.0f);
    battle->OnEnemyHurt(9, 5);  // no such cell: nothing

    // At 5 of 5 the refresh brings the boss, whose cell 2 carries RoleInfo where a monster's cell
    // has EnemyInfo.
    SetLevel(5, 5);
    NewWave();
    ASSERT_TRUE(Cell(2, 2)->RoleInfo);
    IUnit* boss = Cell(2, 2)->unit;
    const float bossHp = boss->GetProperty(PropertyId::HP);
    battle->OnEnemyHurt(2, 40);
    EXPECT_FLOAT_EQ(boss->GetProperty(PropertyId::HP), bossHp - 40) << "the boss too";
}

TEST_F(BattleSystemTest, TheBossWaveStartsTheClockAndTheTallyThatAWonBossFightStores) {
    Clock::SetLocalOffset(0);
    // The clock is set by hand, so the time is exact: from 1800000000 to 1800000063 is 63 seconds.
    Clock::SetUtcNow(DateTime::FromUnixSeconds(1'800'000'000));
    // Must not reach the stored tally, which is 30 + 12 = 42 and not 542.
    battle->RefreshEnemyHurt(500);  // before the boss wave: started over by it
    SetLevel(5, 5);
    NewWave(true);
    for (int cell = 0; cell < 5; ++cell) {
        // The boss stands alone: cell 2 is the only one of the five that is not empty and has a
        // unit.
        EXPECT_EQ(Cell(2, cell)->IsEmpty(), cell != 2);
        EXPECT_EQ(Cell(2, cell)->unit != nullptr, cell == 2);
    }
    EXPECT_EQ(Cell(2, 2)->RoleInfo->RoleType, RoleType::Boss);
    EXPECT_EQ(battle->CurrentGenMonster, nullptr);

    battle->RefreshEnemyHurt(30);
    battle->RefreshEnemyHurt(12);
    Clock::SetUtcNow(DateTime::FromUnixSeconds(1'800'000'063));
    // These two calls write the elapsed time and the summed damage to the store, where the checks
    // read them.
    battle->EndTiming();
    battle->EndRecordHurt();
    EXPECT_FLOAT_EQ(Server::DataMgr::Get<float>(Server::PropertyId::BossTime), 63.0f);
    EXPECT_EQ(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::BossRankHurt), 42);
}

TEST_F(BattleSystemTest, TheKillerIsTheMonsterBehindTheLastDamage) {
    NewWave(true);
    battle->OnStartRound();
    // Before any damage has been dealt the answer is 0, the same as for damage that no monster
    // caused.
    EXPECT_EQ(battle->GetKillerMonsterId(), 0);
    auto* monster = dynamic_cast<KelvaroUnit*>(Cell(2, MonsterCells().front())->unit);
    // The first unit deals the damage and the second takes it. The killer's id is the dealer's
    // UID, which equals the Id text of its monster row read as a number.
    battle->Battlefield()->Damage(monster, Hero(), 5, DamageSource::Attack);
    EXPECT_EQ(battle->GetKillerMonsterId(), static_cast<int>(monster->UID()));
    EXPECT_EQ(battle->GetKillerMonsterId(),
              std::stoi(Cell(2, MonsterCells().front())->EnemyInfo->Id));
    battle->Battlefield()->Damage(Hero(), monster, 5, DamageSource::Attack);
    EXPECT_EQ(battle->GetKillerMonsterId(), 0) << "the hero's own damage names no monster";
}

TEST_F(BattleSystemTest, TheConstructorGroupsNamedMonstersByRaceAndFillsTheColourTables) {
    // The expected list is built in table order and compared by pointer, so a group must hold the
    // very same rows in the same order, leaving out those with an empty name.
    for (int race = 0; race < 5; ++race) {
        std::vector<const QuarnConfig::Monster*> expected;
        for (const QuarnConfig::Monster* row : Global::Cfg->GetAllCfgMonster()) {
            if (row->raceType() == race && !row->name().empty())
                expected.push_back(row);
        }
        EXPECT_EQ(battle->GetEnemy(race), expected) << "race " << race;
    }
    // A race without a group throws instead of giving an empty list.
    EXPECT_THROW(battle->GetEnemy(9), std::out_of_range);

    const platform::Color blue = battle->DicEquipRareColor.at(2);
    // Each channel is a byte divided by 255: 0x43 is 67, which gives about 0.263.
    EXPECT_FLOAT_EQ(blue.r, 0x43 / 255.0f);
    EXPECT_FLOAT_EQ(blue.g, 0x77 / 255.0f);
    EXPECT_FLOAT_EQ(blue.b, 0xB1 / 255.0f);
    EXPECT_FLOAT_EQ(blue.a, 1.0f);
    EXPECT_EQ(battle->DicEquipRareColor.size(), 6u);
    // The text colours are format strings, with {0} standing where the coloured text goes.
    EXPECT_EQ(battle->DicSkillRareTextColor[0], "<color=#DDDDDD>{0}</color>");
    EXPECT_EQ(battle->DicSkillRareTextColor[3], "<color=#8943B1>{0}</color>");
    EXPECT_EQ(battle->DicSkillRareTextColor[5], "<color=#B15243>{0}</color>");
}

TEST_F(BattleSystemTest, ClosingLeavesNoHookAndReopeningStartsTheCountsOver) {
    // Set before closing to show which call resets them: the close leaves the count at 3, and only
    // the next opening brings it to 0.
    battle->EliteRoomCount = 3;
    battle->SkillCardCount = 2;
    battle->IsEliteRoom = true;
    // Compared with the count from before, so other subscribers do not matter; closing has to
    // remove exactly one.
    const size_t subscribers = Observable::OnUpdate.Count();
    battle->ClearBattlefield();
    EXPECT_EQ(battle->Battlefield(), nullptr);
    EXPECT_EQ(Observable::OnUpdate.Count(), subscribers - 1) << "the battlefield's tick";
    EXPECT_EQ(battle->PlayerInventory, nullptr);
    for (const char* key : BattleSystem::TriggerKeys())
        EXPECT_EQ(MEventSystem::getInstance().HandleCount(key), 0u) << key;
    battle->ClearBattlefield();  // no battlefield: nothing
    EXPECT_EQ(battle->EliteRoomCount, 3);

    battle->InitBattlefield();
    EXPECT_EQ(battle->EliteRoomCount, 0);
    EXPECT_EQ(battle->SkillCardCount, 0);
    EXPECT_FALSE(battle->IsEliteRoom);
}

}  // namespace
