// The configuration system over small table sets: the recipe index, the skills by slot point,
// the rarity weights, and the look-ups that raise, give absent or log.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "TestRows.h"
#include "config/ConfigFormatError.h"
#include "config/ConfigSystem.h"
#include "config/KeyNotFoundError.h"
#include "config/QuarnConfigManager.h"
#include "config/TablesUnavailableError.h"
#include "platform/base/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Fixture for tests that register the system over rows written in the test itself. GoogleTest
// makes a new fixture object for each test, so _system starts unregistered. A test fills a loader
// keyed by table file name, passes it to Build, and then asks the look-ups or reads the indexes
// directly.
class ConfigSystemTest : public ConfigTest {
protected:
    // A registered-like system over these files (every other table empty).
    ConfigSystem& Build(const TestRows::Loader& loader) {
        // The loader has to be in place before RegisterEvents, because that call reads the tables
        // and builds the indexes from them.
        QuarnConfigManager::SetLoaderForTests(loader);
        _system.RegisterEvents();
        return _system;
    }

    // Turns the pointer result into text, so that a null shows as "(absent)" in a failed
    // comparison and no expectation dereferences it.
    static std::string Result(const ConfigSystem& cfg, const std::string& left,
                              const std::string& right) {
        const std::string* id = cfg.GetComposeCardId(left, right);
        return id == nullptr ? "(absent)" : *id;
    }

    ConfigSystem _system;
};

TEST_F(ConfigSystemTest, RecipesAreFoundInEitherOrderAndTheFirstRecipeWins) {
    TestRows::Loader loader;
    // Rows 1 and 3 join the same two cards in opposite order with different results, row 2 joins a
    // card with itself, and row 4 has no cards at all.
    loader.files["tbcardcompose"] = TestRows::Array({
        TestRows::CardCompose(1, "C", {"A", "B"}),
        TestRows::CardCompose(2, "E", {"A", "A"}),
        TestRows::CardCompose(3, "F", {"B", "A"}),
        TestRows::CardCompose(4, "none", {}),
    });
    const ConfigSystem& cfg = Build(loader);

    EXPECT_EQ(Result(cfg, "A", "B"), "C");
    EXPECT_EQ(Result(cfg, "B", "A"), "C") << "row 3 joins the same cards later and loses";
    EXPECT_EQ(Result(cfg, "A", "A"), "E");
    EXPECT_EQ(Result(cfg, "A", "D"), "(absent)") << "D is in no recipe";
    EXPECT_EQ(Result(cfg, "D", "A"), "(absent)");
    EXPECT_EQ(Result(cfg, "", "B"), "(absent)");
    EXPECT_EQ(Result(cfg, "A", ""), "(absent)");
    EXPECT_EQ(Result(cfg, "a", "b"), "(absent)") << "ids compare exactly";

    // The losing row 3 still gets its list entries; only the pair look-up prefers the first
    // recipe. A recipe adds one entry for each of its card positions, which is why A+A counts
    // twice.
    ASSERT_EQ(cfg.mCardCraftList.at("A").size(), 4u) << "A+B, A+A twice, B+A";
    // Under "B" the first entry comes from row 1 seen from its second card, so the partner is "A"
    // and the result is "C", not the "F" of row 3.
    const CardCraftInfo& first = cfg.mCardCraftList.at("B")[0];
    EXPECT_EQ(first.id, "B");
    EXPECT_EQ(first.craftWithId, "A");
    EXPECT_EQ(first.resultId, "C");
    EXPECT_EQ(cfg.mCardCraftList.count("none"), 0u) << "a recipe without cards adds nothing";
}

TEST_F(ConfigSystemTest, ARecipeOfOneCardFailsWithTheFileRowAndField) {
    TestRows::Loader loader;
    // The faulty row is second but has id 7, so the message proves that position and id are
    // reported separately and that rows count from 1.
    loader.files["tbcardcompose"] = TestRows::Array(
        {TestRows::CardCompose(1, "C", {"A", "B"}), TestRows::CardCompose(7, "C", {"A"})});
    QuarnConfigManager::SetLoaderForTests(loader);
    // A try block is used instead of EXPECT_THROW because both the text and the field path of the
    // exception are checked. An exception of another type leaves the test and GoogleTest reports
    // it as a failure.
    try {
        _system.RegisterEvents();
        FAIL();
    } catch (const QuarnConfig::ConfigFormatError& e) {
        EXPECT_STREQ(e.what(),
                     "tbcardcompose: row 2 (id 7): cards: a recipe needs at least two cards, "
                     "found 1 (\"A\")");
        EXPECT_EQ(e.FieldPath(), "cards");
    }
}

TEST_F(ConfigSystemTest, UsableSkillsAreIndexedBySlotPointInFirstSeenOrder) {
    TestRows::Loader loader;
    // Point 3 occurs twice with another point between, and point 4 belongs just to a skill that is
    // not usable. The points seen are therefore 3, 1, 3, 2, which gives the index 3, 1, 2.
    loader.files["tbskill"] = TestRows::Array({
        TestRows::Skill("s3a", true, 3),
        TestRows::Skill("s1", true, 1),
        TestRows::Skill("unused", false, 4),
        TestRows::Skill("s3b", true, 3),
        TestRows::Skill("s2", true, 2),
    });
    const ConfigSystem& cfg = Build(loader);

    EXPECT_EQ(cfg.mValidSkillPoints, (std::vector<std::int32_t>{3, 1, 2}));
    // The argument is an inclusive upper limit: 2 drops point 3 and keeps 1 and 2. The next line
    // shows that the result keeps the index order and is not sorted.
    EXPECT_EQ(cfg.GetValidSkillSlotPoints(2), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(cfg.GetValidSkillSlotPoints(3), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_TRUE(cfg.GetValidSkillSlotPoints(0).empty());

    const auto* three = cfg.GetSkillByPoint(3);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->size(), 2u);
    EXPECT_EQ((*three)[0]->id(), "s3a");
    EXPECT_EQ((*three)[1]->id(), "s3b");
    EXPECT_EQ(cfg.GetSkillByPoint(4), nullptr) << "a skill without use_point is in no list";
    EXPECT_EQ((*three)[0], cfg.GetCfgSkill("s3a")) << "the index holds the table's rows";
    EXPECT_NE(cfg.GetCfgSkill("unused"), nullptr);
    EXPECT_EQ(cfg.GetCfgAllSkill().size(), 5u);
}

TEST_F(ConfigSystemTest, RarityWeightsAreTheRowsOwnRecordsInTableOrder) {
    TestRows::Loader loader;
    loader.files["tbcardrarity"] =
        TestRows::Array({TestRows::Rarity(2, 30, 1, 3), TestRows::Rarity(1, 70, 0, 2)});
    const ConfigSystem& cfg = Build(loader);
    const auto& rows = QuarnConfigManager::GetInst().GetTables().TbCardRarity().DataList();
    ASSERT_EQ(cfg.GetCardRarity().size(), 2u);
    // Addresses are compared, not values: the list points into the table's rows, so its entries
    // depend on those rows staying alive.
    EXPECT_EQ(cfg.mCardRarity[0], &rows[0]->slot_point());
    EXPECT_EQ(cfg.mCardRarity[1], &rows[1]->slot_point());
    EXPECT_EQ(cfg.mCardRarity[0]->weight(), 30);
}

TEST_F(ConfigSystemTest, AgentActionsAreTakenByPosition) {
    TestRows::Loader loader;
    loader.files["tbmlagentaction"] =
        TestRows::Array({TestRows::AgentAction("shop_action", {"none", "shop_1", "shop_2"})});
    const ConfigSystem& cfg = Build(loader);

    // The capture starts after Build, so the line counts below cover the look-ups alone.
    Log::Capture log;
    ASSERT_NE(cfg.GetCfgMLAgentAction("shop_action", 0), nullptr);
    EXPECT_EQ(*cfg.GetCfgMLAgentAction("shop_action", 0), "none");
    EXPECT_EQ(*cfg.GetCfgMLAgentAction("shop_action", 2), "shop_2");
    EXPECT_EQ(log.Lines().size(), 0u);

    // Three values occupy positions 0 to 2, so 3 is the first position past the end. It gives null
    // and an error line, while a negative position raises.
    EXPECT_EQ(cfg.GetCfgMLAgentAction("shop_action", 3), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Action Value not found! for :shop_action action:3"));
    log.Clear();
    EXPECT_EQ(cfg.GetCfgMLAgentAction("card_action", 1), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u) << "a missing row is absent without a word";
    EXPECT_THROW(cfg.GetCfgMLAgentAction("shop_action", -1), std::out_of_range);
}

TEST_F(ConfigSystemTest, OnlyTheMonsterLookUpRaisesForAMissingId) {
    TestRows::Loader loader;
    loader.files["tbmonster"] = TestRows::Array({TestRows::Monster("101")});
    loader.files["tbbless"] = TestRows::Array({TestRows::Bless("")});
    loader.files["tbgeneratemonster"] =
        TestRows::Array({TestRows::GenerateMonster("1", 0), TestRows::GenerateMonster("2", 1),
                         TestRows::GenerateMonster("3", 0)});
    const ConfigSystem& cfg = Build(loader);

    EXPECT_EQ(cfg.GetCfgMonster("101").id(), "101");
    EXPECT_THROW(cfg.GetCfgMonster("102"), QuarnConfig::KeyNotFoundError);
    EXPECT_EQ(cfg.GetCfgSkill("x"), nullptr);
    EXPECT_EQ(cfg.GetCfgCard("x"), nullptr);
    EXPECT_EQ(cfg.GetCfgCardPackage("x"), nullptr);
    EXPECT_EQ(cfg.GetLevelByLayer(1), nullptr);
    EXPECT_EQ(cfg.GetCfgGene("x"), nullptr);
    EXPECT_EQ(cfg.GetCfgEquip("x"), nullptr);
    EXPECT_EQ(cfg.GetCfgLevelShop("x"), nullptr);
    EXPECT_EQ(cfg.GetMonsterEliteUp("x"), nullptr);
    EXPECT_EQ(cfg.GetGenerateRoleById("x"), nullptr);
    EXPECT_EQ(cfg.GetGenerateMonsterById("x"), nullptr);
    EXPECT_EQ(cfg.GetCfgBless(""), nullptr)
        << "an empty id is absent without a look-up, even though a row has that key";

    // Templates 1 and 3 have type 0 and template 2 has type 1, so the filter skips the middle row
    // and keeps table order. A type no row has gives an empty list.
    auto normal = cfg.GetGenerateMonsterByType(0);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0]->id(), "1");
    EXPECT_EQ(normal[1]->id(), "3");
    EXPECT_TRUE(cfg.GetGenerateMonsterByType(7).empty());
}

TEST_F(ConfigSystemTest, LookUpsBeforeRegisterEventsRaise) {
    // A local system is used that never registers. Its look-ups raise instead of giving null, so
    // missing tables cannot be mistaken for a missing id.
    ConfigSystem cfg;
    EXPECT_THROW(cfg.GetCfgSkill("x"), QuarnConfig::TablesUnavailableError);
    EXPECT_THROW(cfg.GetAllCfgMonster(), QuarnConfig::TablesUnavailableError);
}

}  // namespace
