// Enemy waves: the monster formulas and the director's power-up, the melee-first layout, the
// cyclic monster choice and its fallback, elite fights' waves and the random monster skill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleSystemFixture.h"
#include "battle/IEliteWar.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/GenerateMonster.h"
#include "config/Level.h"
#include "config/Monster.h"
#include "config/MonsterEliteUp.h"
#include "config/ParseJson.h"
#include "data/BattleInterface.h"
#include "platform/base/Log.h"
#include "run/GenerateEnemy.h"

namespace {

using QuarnConfig::Monster;

// A scripted elite fight: it hands the wave code the ids and the template id given at construction
// and does nothing when the battle finishes, so a test decides exactly which monsters appear.
class FakeEliteWar : public IEliteWar {
public:
    FakeEliteWar(std::vector<std::string> ids, int32_t generateId)
        : _ids(std::move(ids)), _generateId(generateId) {}
    const std::vector<std::string>& MonsterIds() const override { return _ids; }
    // One flag per id, with just the first one set. The emptiness check matters because an empty
    // id list gives an empty vector, where writing state[0] would be out of range.
    std::vector<bool> MonsterEliteState() const override {
        std::vector<bool> state(_ids.size(), false);
        if (!state.empty())
            state[0] = true;
        return state;
    }
    int32_t GenerateId() const override { return _generateId; }
    int32_t OptionId() const override { return 0; }
    void OnBattleFinish(bool) override {}

private:
    std::vector<std::string> _ids;
    int32_t _generateId;
};

class EnemyWaveTest : public BattleSystemFixture {
protected:
    void SetUp() override {
        BattleSystemFixture::SetUp();
        StoreHero();
        StoreBoss({0, 2});
        SetLevel(1, 5);
    }
    // Fills in the id and the kind and leaves the rest at its defaults; the layout test compares
    // nothing else.
    static EnemyInfo Slot(bool melee, const std::string& id) {
        EnemyInfo info;
        info.Id = id;
        info.IsMelee = melee;
        return info;
    }
};

TEST_F(EnemyWaveTest, MonstersScaleFromTheLevelRowTheTemplateAndThePowerUp) {
    // Two tables are replaced and the others still load as shipped. With a single template row
    // there is nothing left to chance in the draw, and its one melee monster must land in cell 0,
    // the cell read below.
    ReloadConfig([](const std::string& file) {
        if (file == "tblevel")
            return QuarnConfig::ParseJson(
                R"([{"Layer": 1, "Hp": 120, "Attack": 10, "AttackSpeed": 0.8, "ShopId": "",
                     "LootGoldMin": 1, "LootGoldMax": 2, "LootItems": []}])");
        if (file == "tbgeneratemonster")
            return QuarnConfig::ParseJson(
                R"([{"id": "1", "type": 0, "weight": 1, "HpMultiply": 1.5,
                     "AttackMultiply": 1.3, "AttackSpeedMultiply": 1.25, "meleeNumber": 1,
                     "remotelyNumber": 0, "LootItems": []}])");
        return QuarnConfigManager::LoadShippedTable(file);
    });

    platform::Log::Capture capture;
    const GenerateEnemy plain(*battle, {0}, nullptr, false);
    ASSERT_TRUE(plain.GetEnemyInfo[0]);
    // The row times the template: 120 x 1.5 = 180 Hp, 10 x 1.3 = 13 Attack and 0.8 x 1.25 = 1.0
    // AttackSpeed.
    EXPECT_EQ(plain.GetEnemyInfo[0]->Hp, 180) << "no decision: no power-up";
    EXPECT_EQ(plain.GetEnemyInfo[0]->Attack, 13);
    EXPECT_FLOAT_EQ(plain.GetEnemyInfo[0]->AttackSpeed, 1.0f);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "PowerUp:1"));

    const QuarnConfig::MonsterEliteUp up("up", 1.2f, 1.5f, 1.1f);
    // The callback hands out the address of the local row, so the row has to outlive the waves
    // built from here on in this test.
    RunDirectorView::SetForTests([&up] { return &up; }, {});
    // Emptied so that the first wave's log line cannot satisfy the check made on the second wave.
    capture.Clear();
    const GenerateEnemy raised(*battle, {0}, nullptr, false);
    ASSERT_TRUE(raised.GetEnemyInfo[0]);
    const EnemyInfo& monster = *raised.GetEnemyInfo[0];
    // The power-up multiplies the values already scaled by the template: 180 x 1.2 = 216 Hp, 13 x
    // 1.5 = 19.5 cut to 19 Attack, and 1.0 x 1.1 = 1.1 AttackSpeed, which stays a float.
    EXPECT_EQ(monster.Hp, 216);
    EXPECT_EQ(monster.HpMax, 216);
    EXPECT_EQ(monster.Attack, 19) << "trunc(1.5 x floor(13))";
    EXPECT_NEAR(monster.AttackSpeed, 1.1f, 1e-5f);
    EXPECT_EQ(monster.RoleType, RoleType::Monster);
    EXPECT_EQ(monster.price, 0);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "PowerUp:1"));
    EXPECT_EQ(raised.CurrentGenMonster->id(), "1");
}

TEST_F(EnemyWaveTest, MeleeMonstersStandInFrontAndRangedOnesFromCellTwoOrThree) {
    struct Case {
        int melee;
        int ranged;
        std::vector<int> meleeCells;
        std::vector<int> rangedCells;
    };
    // Ranged monsters start at cell max(melee, 2). One melee monster leaves cell 1 empty, none
    // leaves cells 0 and 1 empty, and three push the ranged ones back to cell 3. The last case
    // fills all five cells.
    const std::vector<Case> cases = {
        {1, 2, {0}, {2, 3}},
        {3, 2, {0, 1, 2}, {3, 4}},
        {0, 3, {}, {2, 3, 4}},
        {2, 3, {0, 1}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<EnemyInfo> slots;
        for (int i = 0; i < c.melee; ++i)
            slots.push_back(Slot(true, "m" + std::to_string(i)));
        for (int i = 0; i < c.ranged; ++i)
            slots.push_back(Slot(false, "r" + std::to_string(i)));
        const GenerateEnemy::Wave wave = GenerateEnemy::EnemySort(slots);
        std::vector<int> meleeCells;
        std::vector<int> rangedCells;
        for (int cell = 0; cell < 5; ++cell) {
            // Gaps are legal here; the cell lists compared after the loop show whether they are in
            // the right places.
            if (!wave[static_cast<size_t>(cell)])
                continue;
            const EnemyInfo& info = *wave[static_cast<size_t>(cell)];
            (info.IsMelee ? meleeCells : rangedCells).push_back(cell);
            // In slot order: the n-th of a kind in its n-th cell.
            const auto& cells = info.IsMelee ? meleeCells : rangedCells;
            // The cell was pushed just above, so size() - 1 is the monster's zero-based place
            // among its kind. In the first case cell 3 is the second ranged cell and must hold r1.
            EXPECT_EQ(info.Id,
                      std::string(info.IsMelee ? "m" : "r") + std::to_string(cells.size() - 1));
        }
        EXPECT_EQ(meleeCells, c.meleeCells) << c.melee << " melee, " << c.ranged << " ranged";
        EXPECT_EQ(rangedCells, c.rangedCells) << c.melee << " melee, " << c.ranged << " ranged";
    }
}

TEST_F(EnemyWaveTest, TheMonsterChoiceScansTheCandidatesCyclicallyAndFallsBackWithAWarning) {
    // The first number is the kind, 0 for melee and 1 for ranged, and the last one is the size.
    // GetRandomMonster takes the wanted kind and size in that order after the candidates.
    const Monster wrongSize("a", "a", 1, 0, 0, 0, 2);
    const Monster meleeOne("b", "b", 0, 0, 0, 0, 1);
    const Monster rangedOne("c", "c", 1, 0, 0, 0, 1);
    const Monster rangedTwo("d", "d", 1, 0, 0, 0, 1);

    // The scan starts at a random candidate, so one call could succeed by luck. Thirty calls make
    // it very likely that every start is tried, including the one on a monster that does not
    // match.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(GenerateEnemy::GetRandomMonster({&wrongSize, &meleeOne, &rangedOne}, 0, 1),
                  &meleeOne)
            << "the one candidate of that size and kind is always taken";
    }

    // Ranged among [melee, ranged c, ranged d]: from starts 0 and 1 the scan meets c, from 2 d.
    std::multiset<std::string> taken;
    // Two of the three starts lead to c and one to d, so about 200 and 100 of the 300 draws are
    // expected. The lower bound of 50 for d leaves ample room for chance.
    for (int i = 0; i < 300; ++i)
        taken.insert(
            GenerateEnemy::GetRandomMonster({&meleeOne, &rangedOne, &rangedTwo}, 1, 1)->id());
    EXPECT_EQ(taken.count("b"), 0u);
    EXPECT_GT(taken.count("c"), taken.count("d"));
    EXPECT_GT(taken.count("d"), 50u);

    platform::Log::Capture capture;
    // The fallback ignores both wanted values: it returns the first candidate even though that one
    // has size 2. Callers therefore get a monster back, but not necessarily one of the size they
    // asked for.
    EXPECT_EQ(GenerateEnemy::GetRandomMonster({&wrongSize, &meleeOne}, 1, 1), &wrongSize)
        << "no ranged monster of size 1: the race's first monster";
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                                 "not found target monster:1  targerNumber:1"));
    capture.Clear();
    // Here the kind matches and the size does not, which is enough to reach the fallback.
    EXPECT_EQ(GenerateEnemy::GetRandomMonster({&meleeOne}, 0, 3), &meleeOne);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning,
                                 "not found target monster:0  targerNumber:3"));
}

TEST_F(EnemyWaveTest, ANormalWaveFillsItsTemplatesPlacesWithMonstersOfTheRunsRaces) {
    // Layer 1 is the level chosen in SetUp, so this is the row the waves below are scaled from.
    const QuarnConfig::Level& level = *Global::Cfg->GetLevelByLayer(1);
    std::set<int> racesSeen;
    for (int wave = 0; wave < 40; ++wave) {
        const GenerateEnemy enemy(*battle, {0, 2}, nullptr, false);
        const QuarnConfig::GenerateMonster& row = *enemy.CurrentGenMonster;
        EXPECT_EQ(row.type(), 0);
        int melee = 0;
        int ranged = 0;
        for (const auto& slot : enemy.GetEnemyInfo) {
            if (!slot)
                continue;
            const Monster& monster = Global::Cfg->GetCfgMonster(slot->Id);
            racesSeen.insert(monster.raceType());
            EXPECT_TRUE(monster.raceType() == 0 || monster.raceType() == 2);
            EXPECT_EQ(monster.melee(), slot->IsMelee ? 0 : 1);
            // The template's number for a kind is used twice: as the count of monsters of that
            // kind and as the size each of them must have. A row with two melee places is filled
            // by two melee monsters of size 2.
            EXPECT_EQ(monster.size(), slot->IsMelee ? row.meleeNumber() : row.remotelyNumber());
            // No decision is set in this test, so the expected values are the level row times the
            // template, without a third factor.
            EXPECT_EQ(slot->Hp, static_cast<int>(std::floor(level.Hp() * row.HpMultiply())));
            EXPECT_EQ(slot->Attack,
                      static_cast<int>(std::floor(level.Attack() * row.AttackMultiply())));
            EXPECT_FLOAT_EQ(slot->AttackSpeed, level.AttackSpeed() * row.AttackSpeedMultiply());
            (slot->IsMelee ? melee : ranged)++;
        }
        EXPECT_EQ(melee, row.meleeNumber());
        EXPECT_EQ(ranged, row.remotelyNumber());
    }
    // The races are collected over all forty waves, since a single small wave may well show just
    // one of them.
    EXPECT_EQ(racesSeen, (std::set<int>{0, 2})) << "a race is drawn per monster";
}

TEST_F(EnemyWaveTest, AnEliteFightsWaveComesFromItsMonstersAndTemplateWithoutPowerUp) {
    // Factors of 3 are large enough that a power-up applied by mistake would triple the values
    // compared below.
    const QuarnConfig::MonsterEliteUp up("up", 3.0f, 3.0f, 3.0f);
    RunDirectorView::SetForTests([&up] { return &up; }, {});
    // Six ids: the wave has five cells.
    FakeEliteWar war({"102", "101", "105", "106", "205", "206"}, 103);
    const GenerateEnemy enemy(*battle, {0}, &war, false);
    // No template is drawn for an elite fight. Its row is looked up by the fight's GenerateId, so
    // code that reads CurrentGenMonster has to expect null.
    EXPECT_EQ(enemy.CurrentGenMonster, nullptr);

    const QuarnConfig::Level& level = *Global::Cfg->GetLevelByLayer(1);
    const QuarnConfig::GenerateMonster& row = *Global::Cfg->GetGenerateMonsterById("103");
    // The ids keep their order, one per cell from cell 0, and the sixth, 206, is dropped.
    const std::vector<std::string> expected = {"102", "101", "105", "106", "205"};
    for (size_t cell = 0; cell < 5; ++cell) {
        ASSERT_TRUE(enemy.GetEnemyInfo[cell]);
        const EnemyInfo& info = *enemy.GetEnemyInfo[cell];
        EXPECT_EQ(info.Id, expected[cell]);
        // The role follows the fight's elite flags, and the fake flags just the first monster.
        EXPECT_EQ(info.RoleType, cell == 0 ? RoleType::Elite : RoleType::Monster);
        EXPECT_EQ(info.Hp, static_cast<int>(std::floor(level.Hp() * row.HpMultiply())));
        EXPECT_FLOAT_EQ(info.AttackSpeed, level.AttackSpeed() * row.AttackSpeedMultiply());
    }
    EXPECT_EQ(enemy.GetEnemyInfo[0]->Name, Global::Cfg->GetCfgMonster("102").name());
}

TEST_F(EnemyWaveTest, TheSkillChanceGrowsWithTheLevel) {
    // Chances in percent for levels 1 to 5 of 5. The steps widen from 8 to 19 points, so the
    // growth is not linear.
    const std::vector<int> expected = {4, 12, 24, 41, 60};
    for (int rank = 1; rank <= 5; ++rank)
        EXPECT_EQ(BattleSystem::MonsterSkillChance(rank, 5),
                  expected[static_cast<size_t>(rank - 1)])
            << "level " << rank;
    EXPECT_EQ(BattleSystem::MonsterSkillChance(1, 0), 0) << "no levels: no chance";
}

TEST_F(EnemyWaveTest, TheEliteOfAWaveGetsTheSkillWithItsCooldownStarted) {
    // Level 4 of 5 has a skill chance of 41 %, high enough to show up often in thirty waves and
    // low enough to be missed in many.
    SetLevel(4, 5);
    OpenBattle();
    int withSkill = 0;
    for (int wave = 0; wave < 30; ++wave) {
        // The elite fight has to be set before the refresh, because the refresh builds the wave
        // from it.
        battle->Battlefield()->SetEliteWar(
            std::make_shared<FakeEliteWar>(std::vector<std::string>{"102", "105", "205"}, 102));
        battle->RefreshEnemyInfo(wave == 0);
        for (int cell = 0; cell < 5; ++cell) {
            IUnit* unit = Cell(2, cell)->unit;
            // Empty cells and monsters without a skill are passed over, so the role check below
            // means that whoever has a skill must be the elite.
            if (unit == nullptr || unit->SkillGroup()->GetByIndex(0) == nullptr)
                continue;
            EXPECT_EQ(Cell(2, cell)->EnemyInfo->RoleType, RoleType::Elite);
            SkillData* skill = unit->SkillGroup()->GetByIndex(0);
            EXPECT_EQ(skill->Id(), Global::Cfg->GetCfgMonster("102").skillId());
            EXPECT_EQ(skill->Level(), BattleInterface::CalcMonsterSkillLevel());
            EXPECT_TRUE(skill->IsInCd()) << "usable only after one full cooldown";
            ++withSkill;
        }
    }
    // 41 % of 30 waves.
    EXPECT_GT(withSkill, 4);
    // About 30 x 0.41 = 12 skills are expected, and 5 to 25 pass. A skill that is never given or
    // given in every wave fails.
    EXPECT_LT(withSkill, 26);
}

}  // namespace
