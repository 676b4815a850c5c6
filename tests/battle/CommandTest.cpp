// Battle command text: how the shared reader splits and reads it, and what each command does for
// the hero when the text runs.
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/CommandHelper.h"
#include "config/CfgEquip.h"
#include "config/CfgSkill.h"
#include "config/CommandText.h"
#include "config/ConfigManager.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using Battle::PropertyId;
using platform::LogLevel;

namespace {

// The hero is a member initialiser, so the unit already exists when SetUp sets its properties. It
// starts with 50 HP, attack 100 and a maximum HP of 200, which are the numbers the Property cases
// calculate from.
class CommandTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetDataForTests();
        hero.SetProperty(PropertyId::ATTACK, 100.0f);
        hero.SetProperty(PropertyId::HP_MAX, 200.0f);
    }
    // Gold and the bag are reached through static calls and belong to no fixture object, so they
    // are reset here as well, or the next test would start with what this one earned.
    void TearDown() override {
        ResetDataForTests();
        BattleTest::TearDown();
    }
    static int32_t Gold() { return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold); }
    // Lists the bag's config ids in bag order. When the bag hands back no list the result is
    // empty, so a case that expects no items can simply compare with {}.
    static std::vector<int32_t> Items() {
        std::vector<int32_t> ids;
        if (auto items = BagInterface::Items()) {
            for (const auto& item : *items)
                ids.push_back(item->cfgId);
        }
        return ids;
    }
    FakeUnit& hero = Unit(CampType::Player, "hero", 50.0f);
};

}  // namespace

TEST(CommandTextTest, TheReaderSplitsAtTwoBlanksAndReadsNamesValuesAndParentheses) {
    using Args = std::vector<std::pair<std::string, std::string>>;
    // The parts Read is expected to return for one text. A dangling word is one left at the end
    // with no value to pair it with, such as "--max" in "RandomCoin --min 4 --max".
    struct Case {
        const char* text;
        std::string name;
        Args args;
        std::string dangling;
    };
    // Parentheses protect the blanks inside them and are removed from the value, so --winCmd
    // receives a whole command as text. The next argument name may follow ")" directly, as in
    // ")--op 3". A missing ")" lets the value run to the end of the text, and a stray one after
    // "4" is dropped.
    const Case cases[] = {
        {"RandomCoin --min 10 --max 20", "RandomCoin", {{"--min", "10"}, {"--max", "20"}}, ""},
        {"EliteWar --mid 7,8 --winCmd (RandomCoin --min 1 --max 2)--op 3",
         "EliteWar",
         {{"--mid", "7,8"}, {"--winCmd", "RandomCoin --min 1 --max 2"}, {"--op", "3"}},
         ""},
        // A blank after ")": an argument of empty name takes "--op", and "3" is a name left over.
        {"EliteWar --winCmd (RandomCoin --min 1 --max 2) --op 3",
         "EliteWar",
         {{"--winCmd", "RandomCoin --min 1 --max 2"}, {"", "--op"}},
         "3"},
        {"RandomCoin", "RandomCoin", {}, ""},
        {"RandomCoin --min 4 --max", "RandomCoin", {{"--min", "4"}}, "--max"},
        {"RandomCoin --min 4)", "RandomCoin", {{"--min", "4"}}, ""},
        {"EliteWar --winCmd (RandomCoin --min 1",
         "EliteWar",
         {{"--winCmd", "RandomCoin --min 1"}},
         ""},
    };
    for (const Case& c : cases) {
        const CommandText::Command read = CommandText::Read(c.text);
        EXPECT_EQ(read.name, c.name) << c.text;
        EXPECT_EQ(read.args, c.args) << c.text;
        EXPECT_EQ(read.dangling, c.dangling) << c.text;
    }
    // Only two blanks part commands: B and C are split off, while the single blanks in "A --x 1"
    // and inside "(1 2)" stay where they are.
    EXPECT_EQ(CommandText::Split("A --x 1  B  C --y (1 2)"),
              (std::vector<std::string_view>{"A --x 1", "B", "C --y (1 2)"}));
    EXPECT_EQ(CommandText::Split("A --x 1 B"), std::vector<std::string_view>{"A --x 1 B"});
    // The empty field between two separators is kept, so later entries do not change position.
    EXPECT_EQ(CommandHelper::Change2StringArray("7,,8", ','),
              (std::vector<std::string>{"7", "", "8"}));
    // Signs are read, and "x" becomes 0 instead of being dropped, so the result still has one
    // number for each field.
    EXPECT_EQ(CommandHelper::Change2IntArray("7,-2,+3,x", ','),
              (std::vector<int32_t>{7, -2, 3, 0}));
}

// What ran before a failing command keeps its effect: the item 3001 stays although the RandomCoin
// behind it cannot read its --min. An unknown command logs one error but does not stop the text,
// so Teleport is followed by a draw of 2 gold.
TEST_F(CommandTest, EachTextRunsItsCommandsInOrderUntilOneFails) {
    struct Case {
        const char* text;
        // Both bounds are inclusive here, while the command excludes its --max: --min 10 --max 20
        // therefore gives 10 to 19. Where the draw leaves a single value, both bounds hold the
        // same number.
        int32_t goldMin;
        int32_t goldMax;
        std::vector<int32_t> items;
        int errors;
        // The defaults equal what the loop sets before each text, so a case that names neither
        // value also checks that the text left both alone.
        float attack = 100.0f;
        float hp = 50.0f;
    };
    // --per takes a percentage of --perName: 20 % of HP_MAX 200 is 40, and 50 + 40 = 90. With the
    // unknown name "Nothing" the HP rises by 5, which is 10 % of the HP itself. Property names are
    // case-sensitive: "Attack" changes nothing and logs no error, whereas a value that is not a
    // number does log one.
    const Case cases[] = {
        {"RandomCoin --min 10 --max 20  AddGoodsItem --id 3001", 10, 19, {3001}, 0},
        {"RandomCoin --min 5 --max 5", 5, 5, {}, 0},
        // One blank: the second command's words are further arguments of the first.
        {"RandomCoin --min 5 --max 6 AddGoodsItem --id 3001", 5, 5, {}, 0},
        // Ending after the command name, and after an argument name: what was read runs.
        {"RandomCoin", 0, 0, {}, 0},
        {"RandomCoin --min 4 --max 5 --max", 4, 4, {}, 0},
        {"AddGoodsItem --id 3001  RandomCoin --min 2 --max 3 --min", 2, 2, {3001}, 0},
        {"RandomCoin --min x --max 20  AddGoodsItem --id 3001", 0, 0, {}, 1},
        {"AddGoodsItem --id 3001  RandomCoin --min x --max 20", 0, 0, {3001}, 1},
        {"Teleport --to 3  RandomCoin --min 2 --max 3", 2, 2, {}, 1},
        {"RandomEquip --rarity 9  AddGoodsItem --id 3001", 0, 0, {}, 1},
        {"Property --name ATTACK --value 10", 0, 0, {}, 0, 110.0f},
        {"Property --name 1 --value -5", 0, 0, {}, 0, 95.0f},
        {"Property --name HP --per 20 --perName HP_MAX", 0, 0, {}, 0, 100.0f, 90.0f},
        {"Property --name HP --per 10 --perName Nothing", 0, 0, {}, 0, 100.0f, 55.0f},
        {"Property --name Attack --value 10", 0, 0, {}, 0},
        {"Property --name ATTACK --value ten", 0, 0, {}, 1},
        {"", 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        // Gold and items would add up over the cases, and the Property cases change attack and HP,
        // so all of them go back to their start values before each text.
        ResetDataForTests();
        hero.SetProperty(PropertyId::ATTACK, 100.0f);
        hero.SetProperty(PropertyId::HP, 50.0f);
        // A new capture for each text keeps the errors of one case out of the next one's count.
        platform::Log::Capture log;
        CommandHelper::Execute(&battle, &hero, c.text);
        EXPECT_GE(Gold(), c.goldMin) << c.text;
        EXPECT_LE(Gold(), c.goldMax) << c.text;
        EXPECT_EQ(Items(), c.items) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.text;
        EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), c.attack) << c.text;
        EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::HP), c.hp) << c.text;
    }
}

TEST_F(CommandTest, AnUnknownCommandLogsItsName) {
    platform::Log::Capture log;
    CommandHelper::Execute(&battle, &hero, "Teleport --to 3");
    // The expected text has a full-width colon, so the match fails if either side is changed to
    // the ASCII one.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not found command type：Teleport"));
}

// Comparing whole sets checks both ends at once: 5 and 7 must turn up, and 8 must not. With 200
// even draws from three values, the chance of missing one is negligible.
TEST_F(CommandTest, RandomCoinDrawsFromMinUpToButNotIncludingMax) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i) {
        // Without the reset Gold() would return the running sum of the draws and not the latest
        // one.
        ResetDataForTests();
        CommandHelper::Execute(&battle, &hero, "RandomCoin --min 5 --max 8");
        drawn.insert(Gold());
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{5, 6, 7}));
}

TEST_F(CommandTest, RandomSkillAndRandomEquipOfferWhatTheyDrew) {
    // Collects the rarity of each offered skill. A --rarity of -1 sets no limit, so 100 offers are
    // expected to show all four rarities, while --quality 2 has to hold for each single offer.
    std::set<int32_t> rarities;
    for (int i = 0; i < 100; ++i) {
        // Cleared on each pass so that a size of 1 proves one run makes exactly one offer.
        view.shownSkills.clear();
        CommandHelper::Execute(&battle, &hero, "RandomSkill --rarity -1 --quality 2");
        ASSERT_EQ(view.shownSkills.size(), 1u);
        EXPECT_EQ(view.shownSkills[0].second, 1) << "offered at level 1";
        const CfgSkill* skill = ConfigManager::GetCfg<CfgSkill>(view.shownSkills[0].first, false);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->quality, 2);
        rarities.insert(skill->rarity);
    }
    EXPECT_EQ(rarities, (std::set<int32_t>{0, 1, 2, 3}));

    CommandHelper::Execute(&battle, &hero, "RandomEquip --rarity 2");
    ASSERT_EQ(view.shownEquips.size(), 1u);
    const CfgEquip* equip = ConfigManager::GetCfg<CfgEquip>(view.shownEquips[0], false);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->rarity, 2);
}
