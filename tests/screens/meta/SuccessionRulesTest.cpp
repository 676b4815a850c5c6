// The succession and gene rules over the shipped tables, with gene rows of the test's own where
// pages and bonuses matter: heir races, spouses, inherited blessings, gene bonuses, the gate,
// the catalogue pages and the family-line text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/CfgGenerateName.h"
#include "config/ConfigManager.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "config/TestRows.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/Gene.h"
#include "data/GeneInterface.h"
#include "data/Genealogy.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/saves/SaveCache.h"
#include "run/BattleSystem.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/GeneSystem.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Random;
using Server::DataMgr;
using Server::Role;

// Checks the rules of succession and genes directly on GamePlaySystem and GeneSystem, with no
// screen involved. A test calls UseTables first, either with the shipped tables alone or with its
// own gene rows in place of the shipped ones, then stores a hero, family records or saved genes
// and asks the systems for a result. Gene rows travel as JSON through the config loader, so they
// are parsed like the other tables. The hero lives in DataMgr under id 1 and the saved genes in an
// in-memory cache, and both are reset around each test.
struct GeneRow {
    std::string id;
    int page;
    bool isDominant;
    // Bonus for each gene level: 1.5 at level 2 gives 3.
    float upGrade = 1.0f;
    // The attributes the gene raises; each one listed gets the full bonus, not a share of it.
    std::vector<int> typeId = {1};
    // Extra bonus by advanced level, where level 1 takes the first entry. Empty means advancing
    // adds nothing.
    std::vector<float> advanced = {};
};

// Ids go in without escaping, so they must not hold quotes or backslashes. An empty list becomes
// [] and {7, 8} becomes [7, 8].
std::string GeneJson(const GeneRow& row) {
    std::string types;
    for (int type : row.typeId)
        types += (types.empty() ? "" : ", ") + std::to_string(type);
    std::string advanced;
    for (float value : row.advanced)
        advanced += (advanced.empty() ? "" : ", ") + std::to_string(value);
    return R"({"id": ")" + row.id +
           R"(", "ui_info": {"name": "n", "des": "d", "icon_path": "i"}, "page": )" +
           std::to_string(row.page) + R"(, "ladder": 0, "isDominant": )" +
           (row.isDominant ? "true" : "false") + R"(, "price": 1, "skill": [], "upGrade": )" +
           std::to_string(row.upGrade) + R"(, "bindId": [], "typeId": [)" + types +
           R"(], "advanced": [)" + advanced + "]}";
}

class SuccessionRulesTest : public ::testing::Test {
protected:
    // ServerSaver keeps working with this object's address. Declared ahead of the systems below,
    // it is destroyed after them.
    platform::SaveCache _saveCache;
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        // The keyed lists (the genes) live in the save file's cache; tests keep one in memory.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
    }
    void TearDown() override {
        // The systems are members and die after TearDown, so the globals are cleared while what
        // they point to still exists. The resets then run in the reverse order of SetUp.
        Global::BattleSys = nullptr;
        Global::Cfg = nullptr;
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    // The shipped tables, with these gene rows when given.
    void UseTables(const std::vector<GeneRow>* genes = nullptr) {
        std::string geneTable;
        if (genes != nullptr) {
            std::vector<std::string> rows;
            for (const GeneRow& row : *genes)
                rows.push_back(GeneJson(row));
            geneTable = TestRows::Array(rows);
        }
        // The text is captured by value because the loader is still called after this function has
        // returned. It stays empty when no rows were given, and then the gene table is loaded from
        // the shipped files like the others.
        QuarnConfigManager::SetLoaderForTests([geneTable](const std::string& fileName) {
            if (fileName == "tbgene" && !geneTable.empty())
                return QuarnConfig::ParseJson(geneTable);
            return QuarnConfigManager::LoadShippedTable(fileName);
        });
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        _battle = std::make_unique<BattleSystem>();
        Global::BattleSys = _battle.get();
    }

    // Returns the stored object itself, so a test can watch the systems change it or reset it in
    // place.
    static std::shared_ptr<Role> StoreHero(std::vector<std::string> blessings) {
        auto hero = std::make_shared<Role>();
        hero->BlessList = std::move(blessings);
        DataMgr::SetValue<Role>(1, hero);
        return hero;
    }

    // The id is the key as well as the place in the family line: tests store 1, 2, 3 and so on,
    // and the highest counts as the last couple.
    static void StoreGenealogy(int id, int raceId, int coupleRace, int coupleAttributesId) {
        auto record = std::make_shared<Server::Genealogy>();
        record->Id = id;
        record->Role = std::make_shared<Role>();
        record->Role->RaceId = raceId;
        record->Role->CoupleRace = coupleRace;
        record->CoupleAttributesId = coupleAttributesId;
        DataMgr::SetValue<Server::Genealogy>(id, record);
    }

    // Saving under an id that is already there replaces the gene, which lets a test raise a level
    // halfway through.
    static void SaveGene(const std::string& id, int level, int advancedLevel) {
        Server::ServerSaver::GetInst().SaveInList("Gene", id,
                                                  Server::Gene{id, level, advancedLevel, 0});
    }

    static std::vector<std::size_t> PageSizes(const std::vector<std::shared_ptr<GeneData>>& pages) {
        std::vector<std::size_t> sizes;
        for (const auto& page : pages)
            sizes.push_back(page->geneList.size());
        return sizes;
    }

    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::unique_ptr<BattleSystem> _battle;
    GamePlaySystem _gamePlay;
};

TEST_F(SuccessionRulesTest, HeirsTakeTheirRacesFromTheLastCouple) {
    UseTables();
    StoreHero({"bless_01"});
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> records;  // RaceId, CoupleRace, CoupleAttributesId
        // The races the heirs may have: those of the last couple, or 1 and 2 when there is no
        // couple yet.
        std::set<int> races;
    };
    const Case cases[] = {
        {"no family line", {}, {1, 2}},
        {"a couple of race 4", {{4, 4, 1}}, {4}},
        {"the last record counts", {{1, 1, 1}, {4, 2, 1}}, {2, 4}},
    };
    for (const Case& c : cases) {
        // Without this, records of an earlier case would stay and lengthen the family line.
        DataMgr::AllRemove<Server::Genealogy>();
        for (std::size_t i = 0; i < c.records.size(); ++i)
            StoreGenealogy(static_cast<int>(i) + 1, c.records[i][0], c.records[i][1],
                           c.records[i][2]);
        std::set<int> races;
        // 20 rounds of three heirs give 60 draws. If two races are equally likely, missing one of
        // them is practically ruled out, so the set can be compared exactly.
        for (int round = 0; round < 20; ++round) {
            const auto heirs = _gamePlay.RandomRole();
            ASSERT_EQ(heirs.size(), 3u);
            for (const auto& heir : heirs) {
                races.insert(heir->RaceId);
                // One more than the number of records: 1 with no family line, 3 after two couples.
                EXPECT_EQ(heir->seniority, static_cast<int>(c.records.size()) + 1);
                ASSERT_EQ(heir->ListSkill.size(), 1u);
                EXPECT_GE(heir->ListSkill[0].SkillId, 10000);
                EXPECT_LE(heir->ListSkill[0].SkillId, 10006);
                EXPECT_EQ(heir->ListSkill[0].Level, 1);
                EXPECT_EQ(heir->BlessList, (std::vector<std::string>{"bless_01"}));
                EXPECT_EQ(heir->ListSkillOrBless, (std::vector<std::string>{"bless_01"}));
            }
        }
        // The advert heir adds its race to the same set, so a race outside the couple's would fail
        // here too.
        races.insert(_gamePlay.AdvertiseRefreshRole()->RaceId);
        EXPECT_EQ(races, c.races) << c.what;
    }
}

TEST_F(SuccessionRulesTest, TheSpouseIsNamedByTheHerosSexAndNeverSharesABlessing) {
    UseTables();
    std::set<std::string> female;
    std::set<std::string> male;
    for (const CfgGenerateName* row : ConfigManager::GetCfgGroup<CfgGenerateName>()) {
        female.insert(row->female);
        male.insert(row->male);
    }
    std::set<int> coupleIds;
    Role role;
    role.BlessList = {"bless_01", "bless_02", "bless_03"};
    for (int i = 0; i < 600; ++i) {
        // Switches sex each round, so both name columns get 300 draws.
        role.IsMan = i % 2 == 0;
        Role& same = _gamePlay.RandomCompanion(role);
        // The hero is filled in place and handed back by reference, with no copy made.
        EXPECT_EQ(&same, &role);
        EXPECT_EQ((role.IsMan ? female : male).count(role.CoupleName), 1u) << role.CoupleName;
        EXPECT_EQ(role.CoupleSkill, "");
        EXPECT_EQ(role.CoupleId / 1000, role.CoupleRace);
        // Holds after the spouse has been written, so it also shows that RandomCompanion leaves
        // the spouse's blessing out of the hero's list.
        EXPECT_EQ(std::count(role.BlessList.begin(), role.BlessList.end(), role.CoupleBlessId), 0);
        EXPECT_FALSE(role.CoupleBlessId.empty());
        coupleIds.insert(role.CoupleId);
    }
    std::set<int> expected;
    // Three races by ten digits make 30 ids, with no race 3 among them. If they are equally
    // likely, 600 rounds give about 20 of each, enough to expect the full set.
    for (int race : {1, 2, 4})
        for (int digit = 0; digit < 10; ++digit)
            expected.insert(race * 1000 + digit);
    EXPECT_EQ(coupleIds, expected) << "4000 among them: race 4, digit 0";

    // Every blessing but one owned: that one; every one owned: none, with a warning.
    std::vector<std::string> all;
    for (const auto* row : QuarnConfigManager::GetInst().GetTables().TbBless().DataList())
        all.push_back(row->id());
    // Leaves out just the first blessing, so one candidate is left and the random pick has a
    // certain result.
    role.BlessList.assign(all.begin() + 1, all.end());
    _gamePlay.RandomCompanion(role);
    EXPECT_EQ(role.CoupleBlessId, all.front());
    role.BlessList = all;
    Log::Capture log;
    _gamePlay.RandomCompanion(role);
    EXPECT_EQ(role.CoupleBlessId, "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "every blessing"));
}

TEST_F(SuccessionRulesTest, AnHeirInheritsOneBlessingOfTheDeadHero) {
    UseTables();
    StoreHero({"bless_01", "", "bless_01", "bless_02"});
    // A fixed seed makes the counts below the same on every run.
    Random::InitState(2024);
    std::map<std::string, int> counts;
    for (int i = 0; i < 200; ++i) {
        // 200 rounds of three heirs are 600 picks. Two of the three usable entries are bless_01,
        // so about 400 are expected; counting each name once would give about 300, well under the
        // lower limit.
        for (const auto& heir : _gamePlay.RandomRole()) {
            ASSERT_EQ(heir->BlessList.size(), 1u);
            const std::string& inherited = heir->BlessList[0];
            EXPECT_EQ(heir->ListSkillOrBless, heir->BlessList);
            EXPECT_NE(heir->CoupleBlessId, inherited);
            ++counts[inherited];
        }
    }
    // count() looks without inserting, whereas operator[] would create the very entry this line
    // rules out.
    EXPECT_EQ(counts.count(""), 0u) << "an empty entry is never picked";
    EXPECT_EQ(counts["bless_01"] + counts["bless_02"], 600);
    EXPECT_GT(counts["bless_01"], 360) << "listed twice, twice as likely";
    EXPECT_LT(counts["bless_01"], 440);

    // With nothing usable to pick, the heir still gets a list of one entry and not an empty list.
    StoreHero({"", ""});
    const auto heir = _gamePlay.AdvertiseRefreshRole();
    EXPECT_EQ(heir->BlessList, (std::vector<std::string>{""}));
    EXPECT_EQ(heir->ListSkillOrBless, (std::vector<std::string>{""}));
}

TEST_F(SuccessionRulesTest, GeneBonusesAreSummedPerAttributeBeforeTheyReachTheHero) {
    // Two genes share attribute 5 and one raises both 7 and 8, so sums across genes and spreads
    // within a gene are both covered.
    const std::vector<GeneRow> genes = {
        {"g_reduce", 0, true, 1.5f, {7, 8}, {0.25f, 2.0f}},
        {"g_atk_a", 0, true, 0.5f, {5}, {}},
        {"g_atk_b", 1, false, 0.25f, {5}, {}},
        {"g_hp", 1, true, 1.0f, {2}, {10.0f}},
    };
    UseTables(&genes);
    auto hero = StoreHero({});
    _gamePlay.InheritanceGene();
    EXPECT_EQ(*hero, Role()) << "no saved gene: nothing";

    SaveGene("g_reduce", 2, 0);
    SaveGene("g_atk_a", 1, 0);
    SaveGene("g_atk_b", 2, 0);
    // Saved but without a row: it is passed over with a warning, and the genes around it still
    // count.
    SaveGene("g_missing", 3, 0);
    // Advanced level 4 with a list of one entry, so only 1.0 x level 1 remains for HpMax.
    SaveGene("g_hp", 1, 4);
    Log::Capture log;
    _gamePlay.InheritanceGene();
    // 1.5 x level 2 = 3, and advanced level 0 adds nothing.
    EXPECT_FLOAT_EQ(hero->ReduceRate, 3.0f);
    EXPECT_FLOAT_EQ(hero->Cr, 3.0f) << "each attribute id gets the full bonus";
    // 0.5 x 1 and 0.25 x 2 make 1.0. Flooring each part first would leave 0.
    EXPECT_EQ(hero->Attack, 1) << "0.5 + 0.5 summed first, then floored";
    EXPECT_EQ(hero->HpMax, 1) << "an advanced level past the list adds no advanced bonus";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "g_missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "g_hp"));

    *hero = Role();
    SaveGene("g_reduce", 2, 2);
    _gamePlay.InheritanceGene();
    // 3.0 from the levels plus 2.0 from the second entry. The entries do not pile up, or the
    // result would be 5.25.
    EXPECT_FLOAT_EQ(hero->ReduceRate, 5.0f) << "advanced[1] on top";

    EXPECT_EQ(_gamePlay.GetImplicitGeneIds(), (std::vector<std::string>{"g_atk_b"}));
}

TEST_F(SuccessionRulesTest, TheGateOpensWhenEveryDominantGeneReachesLevelThree) {
    const std::vector<GeneRow> genes = {
        {"d1", 0, true}, {"i1", 0, false}, {"d2", 0, true}, {"b1", 0, false}};
    UseTables(&genes);
    GeneSystem system;
    EXPECT_FALSE(system.IsAllDominantMaxLevel()) << "nothing saved";
    SaveGene("d1", 3, 0);
    SaveGene("d2", 2, 0);
    EXPECT_TRUE(GeneSystem::IsMaxLevel("d1"));
    EXPECT_FALSE(GeneSystem::IsMaxLevel("d2"));
    EXPECT_FALSE(GeneSystem::IsMaxLevel("i1"));
    EXPECT_FALSE(system.IsAllDominantMaxLevel());
    // Raises d2 from 2 to 3, the last step missing. i1 and b1 are never saved, so recessive genes
    // do not hold the gate shut.
    GeneInterface::GeneUpgrade("d2", 1);
    EXPECT_TRUE(system.IsAllDominantMaxLevel());
    // Ids come in the order of the rows, even with the two kinds mixed.
    EXPECT_EQ(system.GetGeneIds(true), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(system.GetGeneIds(false), (std::vector<std::string>{"i1", "b1"}));
}

TEST_F(SuccessionRulesTest, WithoutDominantRowsTheGateIsOpen) {
    // With no dominant row there is none that could fall short, so the gate is open even with
    // nothing saved.
    const std::vector<GeneRow> genes = {{"i1", 0, false}};
    UseTables(&genes);
    EXPECT_TRUE(GeneSystem().IsAllDominantMaxLevel());
}

TEST_F(SuccessionRulesTest, RowsFillPagesByTheOrderTheyComeIn) {
    // Both kinds are mixed in one table, and the recessive page numbers arrive as 0, 2, 1 to show
    // what happens out of order.
    const std::vector<GeneRow> genes = {
        {"d0a", 0, true}, {"i0", 0, false}, {"d0b", 0, true}, {"d1a", 1, true},
        {"i2", 2, false}, {"d1b", 1, true}, {"d2", 2, true},  {"i1", 1, false},
    };
    UseTables(&genes);
    GeneSystem system;
    EXPECT_EQ(PageSizes(system.GetDominantGene()), (std::vector<std::size_t>{2, 2, 1}));
    // d2 comes between rows of other pages in the table, yet d1a and d1b still share a page in
    // their own order.
    EXPECT_EQ(system.GetDominantGene()[1]->geneList, (std::vector<std::string>{"d1a", "d1b"}));
    EXPECT_EQ(PageSizes(system.GetImplicitGene()), (std::vector<std::size_t>{1, 2}))
        << "pages 0, 2, 1: the 2 opens the second page, the 1 joins it";
    // A page's index in the list is not its number in the table: i2 has page 2 but sits at index
    // 1.
    EXPECT_EQ(system.GetImplicitGene()[1]->geneList, (std::vector<std::string>{"i2", "i1"}));
    // Compares pointers: repeated calls hand out the same page objects, so a change made through
    // one is seen through the other.
    EXPECT_EQ(system.GetDominantGene()[0], system.GetDominantGene()[0]) << "pages are shared";
}

TEST_F(SuccessionRulesTest, TheFamilyLineTextSumsEachBonusOnOneLine) {
    UseTables();
    EXPECT_EQ(_gamePlay.GetAllAddition(), "");
    // Attribute 3 comes twice and its two equal shares of 4% are summed to 8%; attribute 1 comes
    // once with 5%; 99 yields no line. The line for 3 stands first, as it does in the records, and
    // the last line ends with a break too.
    StoreGenealogy(1, 1, 2, 3);
    StoreGenealogy(2, 1, 2, 1);
    StoreGenealogy(3, 1, 2, 3);
    StoreGenealogy(4, 1, 2, 99);
    EXPECT_EQ(_gamePlay.GetAllAddition(),
              "博学多才+<color=#81FF00>8%</color>\n"
              "体魄强健+<color=#81FF00>5%</color>\n");
}

}  // namespace
