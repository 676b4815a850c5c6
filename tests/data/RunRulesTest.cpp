// The run-progress and player rules over the store and the save file's keyed lists: the level
// counter and the end of a run, integer values, the bag and its uids, genes, the family line,
// relics, the chance tests and the attribute table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/CfgEquip.h"
#include "config/CfgSkill.h"
#include "data/BagInterface.h"
#include "data/BattleInterface.h"
#include "data/Common.h"
#include "data/DataFixture.h"
#include "data/DataMgr.h"
#include "data/EquipInterface.h"
#include "data/GeneInterface.h"
#include "data/GenealogyInterface.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/RelicsInterface.h"
#include "data/Role.h"
#include "data/RoleAttributeTable.h"
#include "data/ServerSaver.h"
#include "platform/base/Delegate.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Random;
using Server::BagItem;
using Server::DataMgr;
using Server::Gene;
using Server::PropertyId;
using Server::Relics;
using Server::Role;
using Server::ServerSaver;

// Short typed access to the static store that the rules under test also read and write. The tests
// hold roles under fixed ids: 1 is the hero, 3 the current boss and 2 the boss before it.
class RunRulesTest : public DataTest {
protected:
    static int Int(int id) { return DataMgr::Get<std::int32_t>(id); }
    static void SetInt(int id, int value) { DataMgr::SetValue<std::int32_t>(id, value); }

    // The store keeps the very object returned here, so a test can compare pointers and see
    // changes made in place. Hp 1 and Mp 0 are far from full, which makes a restore visible, and
    // HpMaxP 0.5 makes a full Hp one and a half times HpMax.
    static std::shared_ptr<Role> StoreRole(int id, const std::string& name, int hpMax, int mpMax) {
        auto role = std::make_shared<Role>();
        role->Name = name;
        role->HpMax = hpMax;
        role->HpMaxP = 0.5f;
        role->MpMax = mpMax;
        role->Hp = 1.0f;
        role->Mp = 0.0f;
        DataMgr::SetValue<Role>(id, role);
        return role;
    }

    // Reads past GeneInterface straight from the saver, so it shows what a save would contain. An
    // id with no record gives nullopt.
    static std::optional<Gene> SavedGene(const std::string& id) {
        return ServerSaver::GetInst().LoadInList<std::optional<Gene>>("Gene", id, std::nullopt);
    }
};

TEST_F(RunRulesTest, TheLevelCounterAndTheBossRulesMeetTheirEdges) {
    // At rank 41 of 41 the boss is still to be fought: the run ends only when Rank has passed
    // RankNum, so equality must not count as game over.
    SetInt(PropertyId::Rank, 41);
    SetInt(PropertyId::RankNum, 41);
    EXPECT_TRUE(BattleInterface::IsBossLevel());
    EXPECT_FALSE(BattleInterface::IsGameOver());
    BattleInterface::RefreshRank();
    EXPECT_EQ(Int(PropertyId::Rank), 42);
    EXPECT_TRUE(BattleInterface::IsGameOver());

    // The highest skill level counts, multiplied by the rank and divided by 41 in whole numbers.
    // Levels 2, 5, 3 at rank 10 give 5 * 10 / 41 = 1, and 5, 5 at rank 41 give 5, where a sum
    // would give 10.
    struct SkillCase {
        int rank;
        std::vector<int> levels;
        int expected;
    };
    const SkillCase skillCases[] = {
        {10, {2, 5, 3}, 1},  // 50 / 41
        {8, {5}, 0},         // 40 / 41
        {41, {5, 5}, 5},
        {10, {}, 0},  // a boss without skills
    };
    for (const SkillCase& c : skillCases) {
        auto boss = std::make_shared<Role>();
        for (int level : c.levels)
            boss->ListSkill.push_back(Server::Skill{10000, 0, level});
        DataMgr::SetValue<Role>(3, boss);
        SetInt(PropertyId::Rank, c.rank);
        EXPECT_EQ(BattleInterface::CalcMonsterSkillLevel(), c.expected) << "rank " << c.rank;
    }

    auto boss = std::make_shared<Role>();
    // The second member of a skill is its race. The result has one entry for each skill in list
    // order, so race 3, held by two skills, appears twice.
    boss->ListSkill = {{10000, 3, 1}, {10001, 0, 1}, {10002, 3, 2}};
    DataMgr::SetValue<Role>(3, boss);
    EXPECT_EQ(BattleInterface::GetMonsterRace(), (std::vector<int>{3, 0, 3}));
    // A hero who cleared the run before owning a skill is the next boss: its waves still need a
    // race to draw from.
    boss->ListSkill.clear();
    // The store shares this boss object, so clearing the list through the local pointer is enough
    // and no second SetValue is needed.
    EXPECT_EQ(BattleInterface::GetMonsterRace(), (std::vector<int>{0}));

    BattleInterface::RefreshBossRankHurt(99);
    EXPECT_EQ(Int(PropertyId::BossRankHurt), 99);
}

TEST_F(RunRulesTest, BossTimeIsRoundedToOneDecimalWithHalvesToEven) {
    struct Case {
        double time;
        float stored;
    };
    // The time is rounded as a count of tenths, and a tie goes to the even tenth: 63.25 is 632.5
    // tenths and becomes 632, 63.75 is 637.5 and becomes 638. The same holds below zero, where
    // -22.5 becomes -22.
    const Case cases[] = {
        {63.25, 63.2f}, {63.75, 63.8f}, {63.35, 63.4f}, {0.05, 0.0f},    {0.15, 0.2f},
        {2.449, 2.4f},  {9.96, 10.0f},  {-2.25, -2.2f}, {0.00001, 0.0f}, {120.0, 120.0f},
    };
    for (const Case& c : cases) {
        BattleInterface::RefreshBossTime(c.time);
        // An exact comparison on purpose: the stored float has to be the one nearest to the
        // decimal, not merely close to it.
        EXPECT_EQ(DataMgr::Get<float>(PropertyId::BossTime), c.stored) << c.time;
    }
}

TEST_F(RunRulesTest, IntegerValuesAddReduceAndCountFights) {
    SetInt(PropertyId::Gold, 30);
    // Taking 50 from 30 stops at 0 instead of going to -20.
    PlayerInterface::ReduceProperty(PropertyId::Gold, 50);
    EXPECT_EQ(Int(PropertyId::Gold), 0);

    int calls = 0;
    auto count = [&calls](std::int32_t) { ++calls; };
    // Bound after the first reduction, so the counter can only see the second one. The bind itself
    // must not call the delegate either, or the count would not stay 0.
    DataMgr::Bind<std::int32_t>(PropertyId::Gold, platform::Delegate<std::int32_t>(count), false);
    PlayerInterface::ReduceProperty(PropertyId::Gold, 50);
    EXPECT_EQ(calls, 0) << "a value of 0 is neither written nor notified";

    PlayerInterface::AddProperty(PropertyId::Gold, -7);
    EXPECT_EQ(Int(PropertyId::Gold), -7) << "AddProperty has no bound";
    // The amount itself is enough: -7 does not cover -6 but does cover -7.
    EXPECT_FALSE(PlayerInterface::IsEnough(PropertyId::Gold, -6));
    EXPECT_TRUE(PlayerInterface::IsEnough(PropertyId::Gold, -7));
    PlayerInterface::ClearProperty(PropertyId::Gold);
    EXPECT_EQ(Int(PropertyId::Gold), 0);

    // The fight counter climbs by one up to 3 and then stays there, so the fourth call changes
    // nothing. Passing true sets it back to 0.
    std::vector<int> fights;
    for (int i = 0; i < 4; ++i) {
        PlayerInterface::BattleNumber(false);
        fights.push_back(Int(PropertyId::BattleNum));
    }
    EXPECT_EQ(fights, (std::vector<int>{1, 2, 3, 3}));
    PlayerInterface::BattleNumber(true);
    EXPECT_EQ(Int(PropertyId::BattleNum), 0);

    PlayerInterface::SetFamilyName("林");
    EXPECT_EQ(DataMgr::Get<std::string>(PropertyId::FamilyName), "林");
    PlayerInterface::SetLevel(12);
    EXPECT_EQ(Int(PropertyId::Rank), 12);
}

TEST_F(RunRulesTest, AClearedRunMakesTheBossACopyOfTheHeroAndRestoresBothBosses) {
    // Rank 42 against a run length of 41 is the state that RefreshRank leaves behind after the
    // last boss.
    SetInt(PropertyId::RankNum, 41);
    SetInt(PropertyId::Rank, 42);
    auto hero = StoreRole(1, "hero", 100, 40);
    hero->IsDeath = true;
    auto boss = StoreRole(3, "boss", 300, 60);
    auto previous = StoreRole(2, "previous", 200, 20);

    // A clearance moves the roles along: a copy of role 1 becomes role 3, the old role 3 becomes
    // role 2, and the old role 2 is no longer stored. The next run is two ranks longer, 43 after
    // 41.
    BattleInterface::RemoveRoomData(true);

    EXPECT_EQ(Int(PropertyId::Rank), 1);
    EXPECT_EQ(Int(PropertyId::RankNum), 43);
    const auto newBoss = DataMgr::Get<Role>(3);
    ASSERT_NE(newBoss, nullptr);
    EXPECT_NE(newBoss, hero) << "role 3 holds a copy";
    EXPECT_EQ(newBoss->Name, "hero");
    // A full Hp includes the percentage, 100 * (1 + 0.5) = 150, while Mp is simply filled to
    // MpMax.
    EXPECT_EQ(newBoss->Hp, 150.0f);
    EXPECT_EQ(newBoss->Mp, 40.0f);
    // The old boss is moved, not copied, so the local pointer also shows its restored values: 300
    // * 1.5 = 450.
    EXPECT_EQ(DataMgr::Get<Role>(2), boss);
    EXPECT_EQ(boss->Hp, 450.0f);
    EXPECT_EQ(boss->Mp, 60.0f);
    EXPECT_EQ(DataMgr::Get<Role>(1), hero) << "role 1 keeps the dead hero";
    EXPECT_EQ(hero->Hp, 1.0f) << "only the bosses are restored";

    // Changing the hero afterwards shows that the new boss shares nothing of the name with it.
    // Without the copy, the next hero's changes to role 1 would reach the boss.
    hero->Name = "changed";
    EXPECT_EQ(newBoss->Name, "hero");
}

TEST_F(RunRulesTest, ALostRunRestoresTheBossesAndKeepsTheRunLength) {
    SetInt(PropertyId::RankNum, 41);
    SetInt(PropertyId::Rank, 17);
    auto hero = StoreRole(1, "hero", 100, 40);
    auto boss = StoreRole(3, "boss", 300, 60);
    auto previous = StoreRole(2, "previous", 200, 20);
    // The value 41 alone could not tell a write from no write, so the delegate counts the writes.
    // Listeners hear of a write even when the value stays the same.
    int rankNumWrites = 0;
    auto count = [&rankNumWrites](std::int32_t) { ++rankNumWrites; };
    DataMgr::Bind<std::int32_t>(PropertyId::RankNum, platform::Delegate<std::int32_t>(count),
                                false);

    BattleInterface::RemoveRoomData(false);

    EXPECT_EQ(Int(PropertyId::Rank), 1);
    EXPECT_EQ(Int(PropertyId::RankNum), 41);
    EXPECT_EQ(rankNumWrites, 1) << "written back unchanged";
    // After a defeat no role changes its place: the three ids still hold the same objects, and
    // only the two bosses are filled up, the previous one to 200 * 1.5 = 300.
    EXPECT_EQ(DataMgr::Get<Role>(1), hero);
    EXPECT_EQ(DataMgr::Get<Role>(3), boss);
    EXPECT_EQ(DataMgr::Get<Role>(2), previous);
    EXPECT_EQ(boss->Hp, 450.0f);
    EXPECT_EQ(previous->Hp, 300.0f);
    EXPECT_EQ(previous->Mp, 20.0f);
    EXPECT_EQ(hero->Hp, 1.0f);
}

TEST_F(RunRulesTest, AGenealogyRecordHoldsACopyAndItsBonusIdReachesAddCount) {
    auto hero = StoreHero({10000});
    hero->Hp = 12.0f;
    GenealogyInterface::AddGenealogy(*hero, true, 41, 5);
    // From here on the live hero is dead and has a new name. A record that shared the hero's
    // object would show both, so the checks below prove that it was copied before.
    BattleInterface::SetResetRoleState(true);
    hero->Name = "changed";

    auto records = GenealogyInterface::Items();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    const auto& first = *records->front();
    EXPECT_EQ(first.Id, 1);
    EXPECT_TRUE(first.IsClearance);
    EXPECT_EQ(first.RankLevel, 41);
    EXPECT_NE(first.Role, hero);
    EXPECT_EQ(first.Role->Name, "hero");
    EXPECT_FALSE(first.Role->IsDeath);
    EXPECT_EQ(first.Role->Hp, 12.0f);
    EXPECT_TRUE(hero->IsDeath);

    struct Case {
        int addCount;
        std::set<int> expected;
    };
    // The bonus id is drawn from 1 up to addCount with both ends included, so 5 can give 1, 2, 3,
    // 4 or 5. A count below 1 leaves nothing to draw and gives 0.
    const Case cases[] = {{5, {1, 2, 3, 4, 5}}, {1, {1}}, {0, {0}}, {-3, {0}}};
    for (const Case& c : cases) {
        // Each case starts from an empty list, so ids count from 1 again and the bonus ids seen
        // belong to this addCount alone.
        DataMgr::AllRemove<Server::Genealogy>();
        std::set<int> seen;
        // With 200 even draws from five values, the chance that one of them never turns up is far
        // below one in a billion, so the full set can be expected.
        for (int i = 0; i < 200; ++i)
            GenealogyInterface::AddGenealogy(*hero, false, 3, c.addCount);
        records = GenealogyInterface::Items();
        ASSERT_EQ(records->size(), 200u);
        for (std::size_t i = 0; i < records->size(); ++i) {
            EXPECT_EQ((*records)[i]->Id, static_cast<int>(i) + 1);
            seen.insert((*records)[i]->CoupleAttributesId);
        }
        EXPECT_EQ(seen, c.expected) << "addCount " << c.addCount;
    }
}

TEST_F(RunRulesTest, ARelicIsFoundOnceByTheNextThreeGenerationsOnItsLevel) {
    // The seniority is the generation the relic comes from and also its key in the store, which is
    // why the checks below look relics up by that number.
    auto relic = [](int seniority, int deadLevel) {
        auto r = std::make_shared<Relics>();
        r->seniority = seniority;
        r->roleName = "r" + std::to_string(seniority);
        r->deadLevel = deadLevel;
        return r;
    };
    // The first argument is the current generation, the second the level it stands on. An empty
    // store gives null instead of failing.
    EXPECT_EQ(RelicsInterface::GetRelicsByLevel(6, 7), nullptr) << "no relic stored";
    RelicsInterface::Save(nullptr);
    RelicsInterface::Save(relic(0, 7));
    RelicsInterface::Save(relic(-1, 7));
    EXPECT_FALSE(DataMgr::GetAll<Relics>()) << "none and seniority 0 or less store nothing";

    RelicsInterface::Save(relic(2, 7));
    RelicsInterface::Save(relic(5, 9));
    RelicsInterface::Save(relic(6, 9));
    // Even a search that finds nothing clears the list. For generation 6 only relics of
    // generations 3 to 5 may stay: 2 is four generations back and 6 is not older, while 5 stays
    // although its level 9 does not match.
    EXPECT_EQ(RelicsInterface::GetRelicsByLevel(6, 7), nullptr);
    EXPECT_FALSE(DataMgr::IsFindItem<Relics>(2)) << "too old";
    EXPECT_FALSE(DataMgr::IsFindItem<Relics>(6)) << "the current generation's";
    EXPECT_TRUE(DataMgr::IsFindItem<Relics>(5));
    // Finding a relic takes it out of the store, yet the returned pointer stays readable, so the
    // caller can still hand out its awards.
    const auto found = RelicsInterface::GetRelicsByLevel(6, 9);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->roleName, "r5");
    EXPECT_FALSE(DataMgr::IsFindItem<Relics>(5));
    EXPECT_EQ(RelicsInterface::GetRelicsByLevel(6, 9), nullptr) << "found once";

    // Both relics have the key 4, so the second save replaces the first. Generation 7 is the third
    // after 4 and thus the last one that can still find it.
    RelicsInterface::Save(relic(4, 3));
    RelicsInterface::Save(relic(4, 8));
    EXPECT_EQ(RelicsInterface::GetRelicsByLevel(7, 8)->deadLevel, 8)
        << "a generation keeps one relic, the later one";

    // The gold is added to what the player has, 5 + 40 = 45, and the skill goes into the bag as an
    // item with the skill's id and level.
    Relics award;
    award.skillId = 10003;
    award.skillLevel = 2;
    award.gold = 40;
    SetInt(PropertyId::Gold, 5);
    RelicsInterface::ReceiveAwards(award);
    EXPECT_EQ(Int(PropertyId::Gold), 45);
    const auto items = BagInterface::Items();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front()->cfgId, 10003);
    EXPECT_EQ(items->front()->level, 2);
    EXPECT_EQ(std::string(RelicsInterface::Tips),
              "{0}的后人啊!吾乃遗物之灵!\n你的祖先{1}曾在此处奋战 \n无奈葬身于此 \n"
              "令我保存下了一一部分遗物于你");
}

TEST_F(RunRulesTest, BagItemsKeepTheirUidsAndPagesGrow) {
    // An empty bag is a null list, not a list of size 0, so callers have to test the pointer
    // before they use it.
    EXPECT_FALSE(BagInterface::Items());
    // A uid is 100000 plus a number of 16 bits, which leaves 65536 values. Two items can therefore
    // draw the same one, the case tested below.
    for (int i = 0; i < 300; ++i) {
        const int uid = Common::GetUid();
        ASSERT_GE(uid, 100000);
        ASSERT_LE(uid, 165535);
    }

    // The GUID stream replayed: the first uid is taken, so the bag's next item draws again.
    platform::Guid::Seed(99);
    const int taken = Common::GetUid();
    platform::Guid::Seed(99);
    auto squatter = std::make_shared<BagItem>(BagItem{taken, 1, 1});
    // Bag items are stored under their uid, so a second item with this uid would overwrite the
    // first if AddItem did not check.
    DataMgr::SetValue<BagItem>(taken, squatter);
    BagInterface::AddItem(101, 3);
    auto items = BagInterface::Items();
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(DataMgr::Get<BagItem>(taken), squatter) << "the old item is not replaced";
    // Items come in the order of adding, so the squatter is at index 0 and the new item at index
    // 1.
    EXPECT_NE((*items)[1]->uid, taken);
    EXPECT_EQ(*(*items)[1], (BagItem{(*items)[1]->uid, 101, 3}));

    // Reducing goes by uid, and no item has the uid 123. The call has to leave the store as it is.
    BagInterface::ReduceItem(123);
    EXPECT_FALSE(DataMgr::IsFindItem<BagItem>(123)) << "no empty entry left behind";
    EXPECT_EQ(BagInterface::Items()->size(), 2u);

    BagInterface::AddItem(10001, 1);
    // GetItem searches by cfgId, unlike ReduceItem. An id that is not in the bag gives null.
    EXPECT_EQ(BagInterface::GetItem(101)->uid, (*items)[1]->uid);
    EXPECT_EQ(BagInterface::GetItem(999), nullptr);
    const auto equips = BagInterface::GetEquips();
    ASSERT_EQ(equips.size(), 1u) << "neither cfgId 1 nor skill 10001 is equipment";
    EXPECT_EQ(equips[0]->cfgId, 101);

    BagInterface::ReduceItem(taken);
    EXPECT_FALSE(DataMgr::IsFindItem<BagItem>(taken));
    BagInterface::AllRemoveBag();
    EXPECT_FALSE(BagInterface::Items());
    EXPECT_TRUE(BagInterface::GetEquips().empty());

    DataMgr::SetValue<std::vector<std::int32_t>>(
        PropertyId::Bag,
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{18, 18, 18}));
    // The bag's cells are kept as one count for each page. The argument is the page's index, so
    // the middle page grows by 6, from 18 to 24, and its neighbours stay.
    BagInterface::AddBagCell(1);
    EXPECT_EQ(*DataMgr::Get<std::vector<std::int32_t>>(PropertyId::Bag),
              (std::vector<std::int32_t>{18, 24, 18}));
}

TEST_F(RunRulesTest, GeneChangesReachTheSaveCacheAtOnce) {
    EXPECT_FALSE(GeneInterface::Items());
    // An empty id is ignored completely: not even an empty key list may appear in the save.
    GeneInterface::AddItem("");
    EXPECT_FALSE(ServerSaver::GetInst().LoadListKeys("Gene"));

    GeneInterface::AddItem("gene_d01");
    GeneInterface::AddItem("gene_i01");
    // No save is asked for between the purchase and this read, so AddItem itself has written the
    // record. A new gene starts at level 1 with both other counters at 0.
    EXPECT_EQ(SavedGene("gene_d01"), (Gene{"gene_d01", 1, 0, 0}));
    GeneInterface::GeneUpgrade("gene_d01", 2);
    EXPECT_EQ(SavedGene("gene_d01")->Level, 3);
    // The Ad count adds up over calls, 2 + 1 = 3.
    GeneInterface::GeneAdvancedAd("gene_d01", 2);
    GeneInterface::GeneAdvancedAd("gene_d01", 1);
    EXPECT_EQ(SavedGene("gene_d01")->Ad, 3);
    // Advancing raises the third member by 1 and sets the Ad count from 3 back to 0, while the
    // level stays at 3.
    GeneInterface::GeneAdvanced("gene_d01", 1);
    EXPECT_EQ(SavedGene("gene_d01"), (Gene{"gene_d01", 3, 1, 0}));

    // Buying a gene again starts it over: level 3 and its advance are lost, and it keeps its place
    // before gene_i01.
    GeneInterface::AddItem("gene_d01");
    const auto genes = GeneInterface::Items();
    ASSERT_TRUE(genes);
    EXPECT_EQ(*genes, (std::vector<Gene>{{"gene_d01", 1, 0, 0}, {"gene_i01", 1, 0, 0}}))
        << "a new purchase replaces the record and keeps the order of first purchase";

    // The capture starts here so that it counts only these three calls. An unknown gene costs one
    // warning for each call and must not create a record.
    Log::Capture log;
    GeneInterface::GeneUpgrade("gene_x", 1);
    GeneInterface::GeneAdvanced("gene_x", 1);
    GeneInterface::GeneAdvancedAd("gene_x", 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(SavedGene("gene_x"), std::nullopt);
    EXPECT_EQ(GeneInterface::Items()->size(), 2u);
}

TEST_F(RunRulesTest, TheChanceTestsMeetTheirBoundsAndDrawOnce) {
    // These three make the same draws as the tests in the table and are used to replay the random
    // stream.
    const auto per = [] { return static_cast<float>(Random::Range(0, 100)); };
    const auto tenThousand = [] { return static_cast<float>(Random::Range(0, 10000)); };
    const auto fraction = [] { return Random::Value(); };
    struct Case {
        const char* what;
        std::function<bool()> test;
        std::function<float()> draw;  // the one number the test draws
        int expectedPasses;           // of 500; -1: some but not all
    };
    // A chance of 0 has to fail even when the draw is 0, so a draw passes only if it is below the
    // chance. Chances outside the range act like the nearest bound.
    const Case cases[] = {
        {"per 100", [] { return Common::IsRandomRangePer(100); }, per, 500},
        {"per 250", [] { return Common::IsRandomRangePer(250); }, per, 500},
        {"per 0", [] { return Common::IsRandomRangePer(0); }, per, 0},
        {"per -4", [] { return Common::IsRandomRangePer(-4); }, per, 0},
        {"per 50", [] { return Common::IsRandomRangePer(50); }, per, -1},
        {"range 10000", [] { return Common::IsRandomRange(10000.0f); }, tenThousand, 500},
        {"range 15000", [] { return Common::IsRandomRange(15000.0f); }, tenThousand, 500},
        {"range 0", [] { return Common::IsRandomRange(0.0f); }, tenThousand, 0},
        {"range -1", [] { return Common::IsRandomRange(-1.0f); }, tenThousand, 0},
        {"range 5000", [] { return Common::IsRandomRange(5000.0f); }, tenThousand, -1},
        {"fraction 0", [] { return Common::IsRandomRangeF(0.0f); }, fraction, 0},
        {"fraction -1", [] { return Common::IsRandomRangeF(-1.0f); }, fraction, 0},
        {"fraction 0.5", [] { return Common::IsRandomRangeF(0.5f); }, fraction, -1},
    };
    for (const Case& c : cases) {
        // The same seed before the tests and before the replay makes the two streams comparable.
        Random::InitState(5);
        int passes = 0;
        for (int i = 0; i < 500; ++i)
            passes += c.test() ? 1 : 0;
        // A chance in the middle has no exact count to expect, so it only has to pass sometimes
        // and fail sometimes.
        if (c.expectedPasses < 0) {
            EXPECT_GT(passes, 0) << c.what;
            EXPECT_LT(passes, 500) << c.what;
        } else {
            EXPECT_EQ(passes, c.expectedPasses) << c.what;
        }
        // Each call drew exactly one number: the stream is where 500 such draws leave it.
        const float next = c.draw();
        Random::InitState(5);
        for (int i = 0; i < 500; ++i)
            c.draw();
        // A test that returned early at a chance of 0 or 100 without drawing, or that drew twice,
        // would leave the stream elsewhere, and this next number would differ.
        EXPECT_EQ(c.draw(), next) << c.what;
    }

    Random::InitState(8);
    std::set<int> numbers;
    for (int i = 0; i < 2000; ++i) {
        const int n = Common::RandomNumber();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 10000);
        numbers.insert(n);
    }
    // 2000 even draws from 10000 values give about 1800 different ones, so 1000 is a loose bound
    // that still catches a generator stuck on a few numbers.
    EXPECT_GT(numbers.size(), 1000u);
}

TEST_F(RunRulesTest, TheAttributeTableChangesOneFieldAndIntFieldsTakeTheFloor) {
    struct Case {
        int type;
        float value;
        std::function<void(Role&)> expect;
    };
    // Types run from 1 to 30, and 0, 31 and -2 stand for the numbers outside, which change
    // nothing. Whole-number fields take the floor, so 2.7 adds 2 to HpMax and 0.9 adds nothing.
    const Case cases[] = {
        {1, 0.25f, [](Role& r) { r.HpRecover += 0.25f; }},
        {2, 2.7f, [](Role& r) { r.HpMax += 2; }},
        {4, 0.9f, [](Role&) {}},
        {5, 3.0f, [](Role& r) { r.Attack += 3; }},
        {11, 1.5f, [](Role& r) { r.Lucky += 1; }},
        {12, 0.1f, [](Role& r) { r.AttackSpeed += 0.1f; }},
        {20, 0.2f, [](Role& r) { r.RedDamage += 0.2f; }},
        {24, 0.2f, [](Role& r) { r.PurpleDamage += 0.2f; }},
        {25, 0.3f, [](Role& r) { r.HpMaxP += 0.3f; }},
        {30, 0.4f, [](Role& r) { r.MpRecoverP += 0.4f; }},
        {0, 5.0f, [](Role&) {}},
        {31, 5.0f, [](Role&) {}},
        {-2, 5.0f, [](Role&) {}},
    };
    for (const Case& c : cases) {
        Role role;
        role.HpMax = 100;
        role.Attack = 10;
        // The expected role is a copy with one change, and whole roles are compared, so a type
        // that also touched another field would fail.
        Role expected = role;
        c.expect(expected);
        RoleAttributeTable::Add(role, c.type, c.value);
        EXPECT_EQ(role, expected) << "type " << c.type;
        // Remove gets the unrounded value again and has to take the same floor: with 2.7, HpMax
        // goes from 100 to 102 and back to 100.
        RoleAttributeTable::Remove(role, c.type, c.value);
        Role original;
        original.HpMax = 100;
        original.Attack = 10;
        EXPECT_EQ(role, original) << "Remove undoes Add, type " << c.type;
    }
}

TEST_F(RunRulesTest, RandomRecordsMatchTheirRarityOrGiveNone) {
    Random::InitState(3);
    std::set<int> skills;
    for (int i = 0; i < 100; ++i) {
        // Only skill 10007 fits these arguments, so every one of the hundred draws has to return
        // it.
        const CfgSkill* skill = PlayerInterface::RandomSkill(1, 2);
        ASSERT_NE(skill, nullptr);
        skills.insert(skill->id);
    }
    EXPECT_EQ(skills, (std::set<int>{10007}));
    std::set<int> rarities;
    for (int i = 0; i < 100; ++i) {
        // More than one record may fit here, so the check is on the rarity and not on the id.
        const CfgEquip* equip = EquipInterface::RandomEquip(2);
        ASSERT_NE(equip, nullptr);
        rarities.insert(equip->rarity);
    }
    EXPECT_EQ(rarities, (std::set<int>{2}));

    Log::Capture log;
    // When no record fits, the result is null with one warning for each call, so callers have to
    // be ready for null.
    EXPECT_EQ(PlayerInterface::RandomSkill(9, 0), nullptr);
    EXPECT_EQ(EquipInterface::RandomEquip(9), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
