// Battle cells on the real engine and figure stats: the fills from a role record, from the saved
// hero stats and from a generated monster; the copy back into the record; the stat cache against
// sets that change or go; the units built per cell and the equipment rules of a role cell.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BattleRunFixture.h"
#include "battle/TriggerInfo.h"
#include "data/EasySaveSystem.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;
using platform::Log;
using platform::LogLevel;

class CellDataTest : public BattleRunTest {};

TEST_F(CellDataTest, ARoleFillSetsEveryListedStatAndTheCurrentValuesAfterTheirMaxima) {
    // Hp and Mp above their base maxima: only the bonuses listed after them make room.
    hero->HpMax = 1000;
    // The real maximum is 1000 * (1 + 0.5) = 1500, so 1400 fits. Filled before the bonus, Hp would
    // be held to 1000.
    hero->HpMaxP = 0.5f;
    hero->Hp = 1400.0f;
    hero->MpMax = 100;
    // Likewise 100 * (1 + 1) = 200 leaves room for 180 Mp.
    hero->MpMaxP = 1.0f;
    hero->Mp = 180.0f;
    hero->Cr = 12.5f;
    hero->Lucky = 7;
    hero->SkillCostReducePer = 4.0f;
    hero->Defence = 3.0f;
    hero->seniority = 2;
    OpenBattle();
    BindHero();

    for (std::string_view name : CellData::RoleStatNames())
        EXPECT_NE(heroStats->Find(name), nullptr) << name << " is defined for every figure";
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 1400.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Mp"), 180.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "HpMaxReal"), 1500.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Crit"), 12.5f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Lucky"), 7.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "SkillCostReducePer"), 4.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Defence"), 3.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "seniority"), 2.0f);
    EXPECT_FLOAT_EQ(Hero().GetProperty(PropertyId::SKILL_COST_REDUCE_Per), 4.0f)
        << "the role's MP-cost reduction reaches the engine";
}

TEST_F(CellDataTest, TheHeroComesBackFromItsSavedStatsAndTheBossAlwaysFromItsRecord) {
    OpenBattle();
    BindHero();
    // Gives the save an effect to carry, so the test can tell a restored figure from one filled
    // again from its record. Its trace after the reload is the AttackP of 5.
    Hero().AddEffect(nullptr, "st_attack_s_0", &Hero());
    // Set through the unit, so the value has to reach the bound stats before they are saved.
    Hero().SetProperty(PropertyId::HP, 640.0f);
    ASSERT_EQ(heroStats->EffectCount(), 1);
    _save->SaveStats();
    system->ClearBattlefield();

    // The record says otherwise; the save wins, effects included.
    hero->Hp = 900.0f;
    hero->Attack = 5;
    boss->Hp = 1500.0f;
    OpenBattle();
    BossWave();
    BindHero();
    // The boss cell is bound by hand to a set of its own, after BossWave has put the boss there.
    auto bossStats = Figure();
    Cell(CampType::Enemy, 2).InitStats(bossStats.get());
    // 640 is the saved value and 900 the record's; in the same way Attack is 100 and not 5.
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 640.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 100.0f);
    EXPECT_EQ(heroStats->EffectCount(), 1);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "AttackP"), 5.0f);
    EXPECT_FLOAT_EQ(Stat(*bossStats, "Hp"), 1500.0f);
    EXPECT_FLOAT_EQ(Stat(*bossStats, "Attack"), 80.0f);
    EXPECT_EQ(bossStats->EffectCount(), 0);
    EXPECT_EQ(Unit(CampType::Enemy, 2).PassiveSkills(), nullptr)
        << "no saved passives for the boss";

    // The run is over: without "stats" the record fills the hero again.
    _save->OnClearBattle();
    system->ClearBattlefield();
    OpenBattle();
    BindHero();
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 900.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 5.0f);
    EXPECT_EQ(heroStats->EffectCount(), 0);
}

TEST_F(CellDataTest, SavedStatsThatDoNotReadFillTheHeroFromItsRecordWithAWarning) {
    // Three bytes that are no saved stats, stored under the key the hero's stats are read from.
    Server::ServerSaver::GetInst().Save(GameSystem::EasySaveSystem::KeyStats,
                                        std::vector<std::uint8_t>{1, 2, 3});
    hero->Hp = 777.0f;
    OpenBattle();
    // Opened only now, so that a warning found in it comes from binding the hero.
    Log::Capture lines;
    BindHero();
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 777.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 100.0f);
    EXPECT_TRUE(lines.Contains(LogLevel::Warning, "filled from its record"));
}

TEST_F(CellDataTest, TheCopyBackKeepsFloatFieldsAndTruncatesTheWholeOnes) {
    OpenBattle();
    BindHero();
    CellData& cell = Cell(CampType::Player, 2);
    // Exactly one of the two member pointers is set in each case, and it tells which kind of field
    // the record has.
    struct Case {
        const char* stat;
        float value;
        float Server::Role::*floatField;
        std::int32_t Server::Role::*intField;
        float expected;
    };
    // Defence is a float field that still takes whole numbers only, so 3.7 comes back as 3, while
    // Crit keeps its 12.5. Whole values are cut and not rounded: 4.99 becomes 4.
    const Case cases[] = {
        {"Crit", 12.5f, &Server::Role::Cr, nullptr, 12.5f},
        {"Attack", 37.9f, nullptr, &Server::Role::Attack, 37.0f},
        {"Defence", 3.7f, &Server::Role::Defence, nullptr, 3.0f},
        {"Lucky", 4.99f, nullptr, &Server::Role::Lucky, 4.0f},
        {"AttackP", 2.25f, &Server::Role::AttackP, nullptr, 2.25f},
    };
    for (const Case& c : cases)
        cell.SetStatCurrentValue(c.stat, c.value, false);
    cell.CopyStatsToRole();
    for (const Case& c : cases) {
        const float got = c.floatField != nullptr ? (*hero).*c.floatField
                                                  : static_cast<float>((*hero).*c.intField);
        EXPECT_FLOAT_EQ(got, c.expected) << c.stat;
    }
}

TEST_F(CellDataTest, TheStatCacheFollowsTheBoundSet) {
    OpenBattle();
    CellData& cell = Cell(CampType::Player, 2);
    EXPECT_EQ(cell.GetStatValue("Attack"), nullptr) << "unbound";
    // Writing to an unbound cell must do nothing, not even later: the set bound next still has its
    // Attack of 100 further down.
    cell.SetStatCurrentValue("Attack", 5.0f, false);

    BindHero();
    EXPECT_EQ(cell.GetStatValue("Attack"), heroStats->Find("Attack"));
    // Not found is not remembered: a run-time stat made later is found.
    EXPECT_EQ(cell.GetStatValue("passive_x"), nullptr);
    heroStats->AddOrSet("passive_x", 1.0f, 0.0f, 9.0f);
    EXPECT_FLOAT_EQ(cell.GetStatCurrentValue("passive_x"), 1.0f);
    cell.EnableRegen("Hp", true);
    EXPECT_TRUE(heroStats->Find("Hp")->RegenEnabled());

    // Another set: the old one's stats are forgotten.
    auto other = Figure();
    // Attack was looked up in the hero's set before this. If the cell kept that entry, the write
    // below would change the old set.
    cell.InitStats(other.get());
    cell.SetStatCurrentValue("Attack", 55.0f, false);
    EXPECT_FLOAT_EQ(Stat(*other, "Attack"), 55.0f);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 100.0f);

    // A set destroyed elsewhere reads as unbound.
    other.reset();
    EXPECT_EQ(cell.Stats(), nullptr);
    EXPECT_FLOAT_EQ(cell.GetStatCurrentValue("Attack"), 0.0f);
    cell.SetStatCurrentValue("Attack", 1.0f, true);
    EXPECT_FLOAT_EQ(Hero().GetProperty(PropertyId::ATTACK), 0.0f);
}

TEST_F(CellDataTest, FixMinMaxWidensTheRangeToTakeTheValue) {
    OpenBattle();
    BindHero();
    CellData& cell = Cell(CampType::Player, 2);
    cell.SetStatCurrentValue("Hp", 5000.0f, false);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 1000.0f) << "kept within HpMaxReal";
    // The same value as before, and only the last argument differs. With true the range gives way,
    // with false the value does.
    cell.SetStatCurrentValue("Hp", 5000.0f, true);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Hp"), 5000.0f);
    // Widening works downwards too: the minimum has to move to -20 or lower to hold the value.
    cell.SetStatCurrentValue("Attack", -20.0f, true);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), -20.0f);
    EXPECT_LE(heroStats->Find("Attack")->Min(), -20.0f);
}

TEST_F(CellDataTest, UnitsStandOnlyInOccupiedCellsWithTheirIds) {
    OpenBattle();
    BossWave();
    // The ids are the keys of the role records, 1 for the hero and 3 for the boss, while a
    // generated monster has the id of its row.
    EXPECT_EQ(Hero().UID(), 1u);
    EXPECT_EQ(Unit(CampType::Enemy, 2).UID(), 3u);
    EXPECT_EQ(system->Player(), &Hero());
    system->ClearBattlefield();

    OpenBattle();
    // Cell 1 is left out on purpose and the list ends after cell 3, so both a gap and a missing
    // tail are covered. An empty cell is written as 0 in the list of ids.
    Wave({Monster("101"), std::nullopt, Monster("103"), Monster("105", 500, RoleType::Elite)});
    std::vector<std::uint32_t> uids;
    for (int i = 0; i < 5; ++i) {
        IUnit* unit = Cell(CampType::Enemy, i).unit;
        uids.push_back(unit == nullptr ? 0u : dynamic_cast<KelvaroUnit*>(unit)->UID());
    }
    EXPECT_EQ(uids, (std::vector<std::uint32_t>{101, 0, 103, 105, 0}));
    EXPECT_EQ(system->Battlefield()->GetUnitCount(CampType::Enemy), 3);
    EXPECT_EQ(Unit(CampType::Enemy, 0).MeleeType(), 1);
    EXPECT_EQ(Unit(CampType::Enemy, 3).MonsterRoleType(), static_cast<int32_t>(RoleType::Elite));
    EXPECT_EQ(Hero().MeleeType(), 0);
    EXPECT_EQ(Hero().MonsterRoleType(), 0);
    BindEnemies();
    EXPECT_EQ(enemyStats.size(), 3u) << "no stats are filled for an empty cell";
    EXPECT_FLOAT_EQ(Stat(*enemyStats[0], "AttackSpeedReal"), 1.0f);
    EXPECT_FLOAT_EQ(Stat(*enemyStats[0], "Hp"), 500.0f);
}

TEST_F(CellDataTest, RaceRulesComeWithTheMonsterAndLeaveWithItsReplacedWave) {
    OpenBattle();
    // 102 carries a race skill, 101 none.
    Wave({Monster("102"), Monster("101")});
    KelvaroUnit& withRace = Unit(CampType::Enemy, 0);
    EXPECT_FALSE(withRace.PassiveSkillTriggers().empty());
    EXPECT_TRUE(Unit(CampType::Enemy, 1).PassiveSkillTriggers().empty());
    // Looks for any trigger on the battlefield whose user is this very unit, compared by address.
    auto holdsRulesOf = [this](const IUnit* unit) {
        for (const auto& trigger : system->Battlefield()->Triggers()) {
            if (trigger->User() == unit)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(holdsRulesOf(&withRace));

    // Replaces the wave without clearing the battlefield, so the rules of the unit that was there
    // must be taken off at this point.
    Wave({Monster("101")}, false);
    EXPECT_FALSE(holdsRulesOf(&withRace)) << "a replaced wave's unit could never fire them";
    EXPECT_EQ(system->Battlefield()->GetUnitCount(CampType::Enemy), 1);
    // The old unit lives on until the battlefield is cleared.
    EXPECT_EQ(withRace.UID(), 102u);
    system->ClearBattlefield();
    EXPECT_EQ(Cell(CampType::Enemy, 0).unit, nullptr);
}

TEST_F(CellDataTest, EquipmentRulesOfAHeroBuiltBeforeItsStatsLandOnceTheStatsAreBound) {
    // A weapon whose rule adds 10 to Attack, so the record's 100 shows as 110 once the rule has
    // landed.
    hero->Weapons = 103;
    OpenBattle();
    // The unit exists already, but with no stats bound the rule has nothing to act on and waits
    // for BindHero.
    EXPECT_FALSE(Cell(CampType::Player, 2).EquipRulesInstalled());
    BindHero();
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 110.0f);

    // Two won fights copy the stats back: the record keeps its own attack.
    CellData& cell = Cell(CampType::Player, 2);
    // Copied twice because an error would add up: if the record took the 110, the next figure
    // filled from it would get the bonus on top.
    cell.CopyStatsToRole();
    cell.CopyStatsToRole();
    EXPECT_EQ(hero->Attack, 100);

    // Binding again does not stack the bonus.
    BindHero();
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 110.0f);

    // The save leaves the rule's part out, and the live figure as it is.
    _save->SaveStats();
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 110.0f);

    // The saved Attack is 100 without the rule's part. Had 110 been saved, the hero would come
    // back with 120.
    Restart();
    OpenBattle();
    BindHero();
    EXPECT_EQ(hero->Attack, 100);
    EXPECT_FLOAT_EQ(Stat(*heroStats, "Attack"), 110.0f) << "from the saved stats, plus the rule";
    Cell(CampType::Player, 2).CopyStatsToRole();
    EXPECT_EQ(hero->Attack, 100);
}

}  // namespace
