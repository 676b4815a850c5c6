// Weighted picks over small tables: the pick walk against the draws of the same seed, null
// against the empty list, package expansion and its depth limit, percent rolls and slot points.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "config/TestRows.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "run/RandomItemHelper.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Random;
using QuarnConfig::BattleLootItem;
using QuarnConfig::LootItem;

// Builds one "tbskill" row as JSON text. The id goes in unescaped, so it must not hold a quote or
// a backslash. Tests vary only the id, the slot point, the weight and the use_point flag; the
// other fields are filler that completes the row.
std::string SkillRow(const std::string& id, int slotPoint, int weight, bool usePoint = true) {
    return R"({"id": ")" + id +
           R"(", "group_skill": [], "des": "d", "is_passive": 0, "cooldown": 0,
        "passive_lifetime": 0, "passive_lifecount": 0, "rare": 0, "use_point": )" +
           (usePoint ? "true" : "false") + R"(, "slot_point": )" + std::to_string(slotPoint) +
           R"(, "slot_weight": )" + std::to_string(weight) + R"(, "trigger": [], "effect": []})";
}

// Builds one "tbcardpackage" row: rewardTimes is the number of rolls a package makes on its own
// loot list. An empty loot vector gives "loot_list": [], which the tests use for a package that
// yields nothing.
std::string PackageRow(const std::string& id, int rewardTimes,
                       const std::vector<std::pair<std::string, int>>& loot) {
    std::string list;
    for (const auto& [item, weight] : loot) {
        // The separator depends on the text gathered so far, so the first entry gets no leading
        // comma and the list stays valid JSON.
        list += (list.empty() ? "" : ", ") + std::string(R"({"weight": )") +
                std::to_string(weight) + R"(, "id": ")" + item + "\"}";
    }
    return R"({"id": ")" + id + R"(", "des": "d", "reward_times": )" + std::to_string(rewardTimes) +
           R"(, "loot_list": [)" + list + "]}";
}

// Flattens a result to ids so that one comparison covers both outcomes: nullopt becomes the single
// entry "(null)", while an empty list stays empty.
std::vector<std::string> Ids(const std::optional<std::vector<LootItem>>& items) {
    std::vector<std::string> ids;
    if (!items)
        return {"(null)"};
    for (const LootItem& item : *items)
        ids.push_back(item.id());
    return ids;
}

class RandomItemHelperTest : public ::testing::Test {
protected:
    // State is reset before the test as well as after it, so leftovers from a test elsewhere in
    // the same process cannot reach this one.
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
    }
    void TearDown() override {
        // Global::Cfg is a plain pointer into _cfg, which dies with the fixture after TearDown, so
        // it is cleared here first.
        Global::Cfg = nullptr;
        ResetConfigForTests();
        ResetCoreForTests();
    }

    // Puts the given rows behind the global config. Call it before the helper reads a table;
    // Global::Cfg only borrows the object that _cfg owns.
    void UseTables(const TestRows::Loader& loader) {
        QuarnConfigManager::SetLoaderForTests(loader);
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
    }

    // A package chain p0 -> p1 -> ... -> p<length - 1> -> "c".
    static std::vector<std::string> Chain(int length) {
        std::vector<std::string> rows;
        for (int i = 0; i < length; ++i) {
            // The last package points at "c", which has no row of its own and so ends the
            // expansion. Chain(2) gives p0 holding p1, and p1 holding "c".
            const std::string next = i + 1 < length ? "p" + std::to_string(i + 1) : "c";
            rows.push_back(PackageRow("p" + std::to_string(i), 1, {{next, 1}}));
        }
        return rows;
    }

    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
};

TEST_F(RandomItemHelperTest, APickIsTheFirstEntryWhoseRunningSumExceedsTheDraw) {
    // The running sums are 0, 5 and 10. A draw of 0 does not lie below the first sum, so the entry
    // of weight 0 is passed over even at the lowest draw.
    const std::vector<LootItem> list = {{0, "never"}, {5, "low"}, {5, "high"}};
    Random::InitState(77);
    std::vector<std::string> expected;
    // This replays the helper's draws, so it holds only while the helper takes exactly one
    // Range(0, total weight) per pick. An extra draw there would shift every later pick.
    for (int i = 0; i < 60; ++i)
        expected.push_back(Random::Range(0, 10) < 5 ? "low" : "high");
    Random::InitState(77);
    EXPECT_EQ(Ids(RandomItemHelper::GetRandomWeight(list, 60)), expected)
        << "r 0-4 picks the second entry, 5-9 the third, the first never";
}

TEST_F(RandomItemHelperTest, NullStaysDistinctFromTheEmptyList) {
    struct Case {
        const char* what;
        std::vector<LootItem> list;
        int count;
        std::vector<std::string> expected;
    };
    // Only an empty input list gives null. A count of 0 or less, or a list where no entry has
    // weight, gives a list with nothing in it, and callers can tell the two apart.
    const Case cases[] = {
        {"an empty list", {}, 3, {"(null)"}},
        {"count 0", {{1, "a"}}, 0, {}},
        {"a negative count", {{1, "a"}}, -2, {}},
        {"all weights 0", {{0, "a"}, {0, "b"}}, 3, {}},
        {"one entry, count 3", {{1, "a"}}, 3, {"a", "a", "a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(RandomItemHelper::GetRandomWeight(c.list, c.count)), c.expected) << c.what;
    }
}

TEST_F(RandomItemHelperTest, TheProcessCallbackKeepsDropsOrAppends) {
    const std::vector<LootItem> list = {{1, "a"}};
    int calls = 0;
    // The callback sees each pick before it joins the output: true adds the pick, false drops it,
    // and whatever the callback appends itself comes first. Calls 1 and 3 therefore give "a+",
    // "a", while calls 2 and 4 give nothing, making four entries from four picks.
    const RandomItemHelper::AddProcessFunc<LootItem> every = [&calls](const LootItem& pick,
                                                                      std::vector<LootItem>& out) {
        ++calls;
        if (calls % 2 == 0)
            return false;
        out.emplace_back(1, pick.id() + "+");
        return true;
    };
    EXPECT_EQ(Ids(RandomItemHelper::GetRandomWeight(list, 4, every)),
              (std::vector<std::string>{"a+", "a", "a+", "a"}))
        << "a dropped pick still counts as one of the four";
    EXPECT_EQ(calls, 4);
}

TEST_F(RandomItemHelperTest, PackagesExpandIntoTheirOwnRolls) {
    TestRows::Loader loader;
    // p2 rolls once and gets p1, which rolls twice and gets c1 both times, so one pick of p2 ends
    // as two c1. In p_mix the empty package has weight 0, so all three rolls give c2.
    loader.files["tbcardpackage"] = TestRows::Array(
        {PackageRow("p1", 2, {{"c1", 1}}), PackageRow("p2", 1, {{"p1", 1}}),
         PackageRow("p_empty", 2, {}), PackageRow("p_mix", 3, {{"c2", 1}, {"p_empty", 0}})});
    UseTables(loader);
    struct Case {
        std::string id;
        std::vector<std::string> expected;
    };
    // An id is expanded only when a package row exists for it; p9 looks like a package but is
    // returned as it stands. p_empty gives an empty list and not null, because the outer list did
    // have an entry.
    const Case cases[] = {
        {"p1", {"c1", "c1"}},
        {"p2", {"c1", "c1"}},  // a package inside a package
        {"p9", {"p9"}},        // "p" but no package row
        {"c1", {"c1"}},
        {"p_empty", {}},  // a package whose own roll gives nothing
        {"p_mix", {"c2", "c2", "c2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(RandomItemHelper::GetRandomItem({{1, c.id}}, 1)), c.expected) << c.id;
    }
    EXPECT_EQ(Ids(RandomItemHelper::GetRandomItem({}, 1)), std::vector<std::string>{"(null)"});
}

TEST_F(RandomItemHelperTest, APackageCycleStopsAtDepthSixteenWithOneWarning) {
    TestRows::Loader loader;
    // pself doubles at each level: 1 pick at depth 0, 2 at depth 1, 65536 at depth 16. Adding to
    // its reward_times or to the depth limit makes this test grow very fast.
    std::vector<std::string> rows = {PackageRow("pself", 2, {{"pself", 1}}),
                                     PackageRow("ploop", 1, {{"c", 1}, {"ploop", 1}})};
    for (std::string& row : Chain(16))
        rows.push_back(row);
    loader.files["tbcardpackage"] = TestRows::Array(rows);
    UseTables(loader);
    {
        Log::Capture capture;
        EXPECT_TRUE(RandomItemHelper::GetRandomItem({{1, "pself"}}, 1)->empty())
            << "2^16 expansions, every one cut at depth 16";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    }
    {
        Log::Capture capture;
        EXPECT_EQ(Ids(RandomItemHelper::GetRandomItem({{1, "p0"}}, 1)),
                  std::vector<std::string>{"c"})
            << "p15 is picked at depth 15 and still expands";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    }
    {
        Log::Capture capture;
        // ploop goes on with chance one half per level, so it meets the limit about once in 65536
        // calls. The test can therefore only bound the warnings, not expect an exact number.
        for (int call = 0; call < 3; ++call) {
            const std::optional<std::vector<LootItem>> items =
                RandomItemHelper::GetRandomItem({{1, "ploop"}}, 1);
            // Each call ends either with one "c" or, if cut, with nothing, so the loop body may
            // not run at all.
            for (const LootItem& item : *items)
                EXPECT_EQ(item.id(), "c");
        }
        EXPECT_LE(capture.Count(LogLevel::Warning), 3) << "at most one per top-level call";
    }
}

TEST_F(RandomItemHelperTest, AChainOfSeventeenPackagesAddsNothing) {
    TestRows::Loader loader;
    // One link more than the chain of 16 that still reaches "c": this pins the limit from the
    // other side.
    loader.files["tbcardpackage"] = TestRows::Array(Chain(17));
    UseTables(loader);
    Log::Capture capture;
    EXPECT_TRUE(RandomItemHelper::GetRandomItem({{1, "p0"}}, 1)->empty()) << "p16 at depth 16";
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(RandomItemHelperTest, EachEntryRollsItsOwnPercent) {
    // The numbers are the percent rate and the count. Draws run from 0 to 99, so rate 100 passes
    // each time and rate 0 fails each time, which makes the result fixed without a seed.
    const std::vector<BattleLootItem> list = {{"sure", 100, 2}, {"never", 0, 5}, {"once", 100, 1}};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> ids;
        const std::optional<std::vector<BattleLootItem>> items =
            RandomItemHelper::GetRandomItemWithRate(list);
        for (const BattleLootItem& item : *items)
            ids.push_back(item.id());
        EXPECT_EQ(ids, (std::vector<std::string>{"sure", "sure", "once"}));
    }
    EXPECT_FALSE(RandomItemHelper::GetRandomItemWithRate({}));

    const std::vector<BattleLootItem> half = {{"half", 50, 1}};
    Random::InitState(5);
    int expected = 0;
    // The expected count replays one draw in [0, 100) for each call; a draw of 49 drops the item
    // and a draw of 50 does not.
    for (int i = 0; i < 40; ++i)
        expected += Random::Range(0, 100) < 50 ? 1 : 0;
    Random::InitState(5);
    int got = 0;
    for (int i = 0; i < 40; ++i)
        got += static_cast<int>(RandomItemHelper::GetRandomItemWithRate(half)->size());
    EXPECT_EQ(got, expected) << "a draw below the rate drops";
}

TEST_F(RandomItemHelperTest, SlotPointSkillsFillTheBudget) {
    struct Case {
        const char* what;
        std::vector<std::string> skills;
        // A null size means that the call itself must return null, which is different from size 0,
        // an empty list.
        int budget;
        std::optional<size_t> size;
    };
    // Free skills never use up the budget, so the number of passes is what ends the first case: 4
    // x 3 = 12 ids. Only a negative budget gives null; having no skill that can be drawn gives an
    // empty list.
    const Case cases[] = {
        {"slot point 0 and budget 0: four passes of three",
         {SkillRow("free_a", 0, 3), SkillRow("free_b", 0, 1)},
         0,
         12},
        {"every slot point above the budget", {SkillRow("dear", 5, 1)}, 4, 0},
        {"a negative budget", {SkillRow("free_a", 0, 3)}, -1, std::nullopt},
        {"every weight 0", {SkillRow("zero", 0, 0), SkillRow("zero2", 1, 0)}, 3, 0},
        {"not usable by points", {SkillRow("plain", 0, 3, false)}, 5, 0},
    };
    for (const Case& c : cases) {
        // Each case needs its own skill table, so the config state and the ConfigSystem are both
        // renewed, and UseTables must follow to point Global::Cfg at the new object.
        ResetConfigForTests();
        _cfg = std::make_unique<ConfigSystem>();
        TestRows::Loader loader;
        loader.files["tbskill"] = TestRows::Array(c.skills);
        UseTables(loader);
        std::optional<std::vector<std::string>> ids =
            RandomItemHelper::GetRandomSkillWithPoints(c.budget);
        // This must be an ASSERT: it guards the read of *c.size below.
        ASSERT_EQ(ids.has_value(), c.size.has_value()) << c.what;
        if (ids) {
            EXPECT_EQ(ids->size(), *c.size) << c.what;
        }
    }
}

TEST_F(RandomItemHelperTest, SlotPointSkillsSpendTheBudget) {
    TestRows::Loader loader;
    // With costs 2 and 3 and a budget of 7, a full spend is 2 + 2 + 3 = 7, while 2 + 2 + 2 or 3 +
    // 3 leaves 1, too little for either skill. A remainder of 2 or more would mean that filling
    // stopped early.
    loader.files["tbskill"] = TestRows::Array({SkillRow("two", 2, 1), SkillRow("three", 3, 1)});
    UseTables(loader);
    for (int seed = 1; seed <= 30; ++seed) {
        Random::InitState(static_cast<uint64_t>(seed));
        std::vector<std::string> ids = *RandomItemHelper::GetRandomSkillWithPoints(7);
        int spent = 0;
        for (const std::string& id : ids)
            spent += id == "two" ? 2 : 3;
        EXPECT_LE(spent, 7) << "seed " << seed;
        EXPECT_LE(7 - spent, 1) << "seed " << seed << ": a 2 would still have fitted";
    }
}

}  // namespace
