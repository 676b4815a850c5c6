// The debug build's tools: the sorter's self-test and sorts, the relic actions, a skill tried
// before a round, and effect names checked before they reach the stats command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystemFixture.h"
#include "screens/debug/BattleDebugPanel.h"
#include "screens/debug/BattleTest.h"
#include "screens/debug/SortHelper.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Checks the debug tools by the traces they leave: captured log lines, sorted vectors, and the
// hero's stats saved as bytes. A Log::Capture is created just ahead of the calls whose lines
// matter, and InfoLines keeps the info texts in logged order. The two stats tests store a hero,
// open the battle and take the saved bytes before they act.
std::vector<std::string> InfoLines(const Log::Capture& log) {
    std::vector<std::string> lines;
    for (const platform::LogLine& line : log.Lines())
        if (line.level == LogLevel::Info) lines.push_back(line.text);
    return lines;
}

TEST(DebugToolsTest, TheSorterLogsItsNumbersInOrderAndEverySortAgrees) {
    Log::Capture log;
    Common::SortHelper::TestQuick();
    EXPECT_EQ(InfoLines(log), (std::vector<std::string>{"10", "13", "23", "57", "58", "62", "65",
                                                         "78", "85", "95", "106"}));

    // Covers the empty list, a single value, duplicates, a fully reversed list and negative
    // numbers.
    const std::vector<std::vector<int>> inputs = {
        {}, {1}, {2, 1}, {3, 3, 1, 2, 3}, {5, 4, 3, 2, 1}, {-1, 7, 0, 7, -5}};
    for (const auto& input : inputs) {
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        std::vector<int> selection = input, bubble = input, quick = input;
        Common::SortHelper::Selection(selection);
        Common::SortHelper::Bubble(bubble);
        // The bounds are inclusive: five values give 0 and 4, and the empty list gives 0 and -1,
        // which has to return without touching an element.
        Common::SortHelper::Quick(quick, 0, static_cast<int>(quick.size()) - 1);
        EXPECT_EQ(selection, expected);
        EXPECT_EQ(bubble, expected);
        EXPECT_EQ(quick, expected);
    }
}

class DebugToolsBattleTest : public BattleSystemFixture {
protected:
    BattleTest tools;
    BattleDebugPanel panel;
};

TEST_F(DebugToolsBattleTest, TestRelicsFindsAStoredRelicOnce) {
    tools.currentSeniority = 1;
    tools.levelId = 3;
    tools.TestNewRelics();
    tools.currentSeniority = 2;
    // Starts after the relic is stored, so lines logged while storing it cannot enter the count.
    Log::Capture log;
    tools.TestRelics();
    tools.TestRelics();
    int found = 0;
    for (const std::string& line : InfoLines(log)) found += line == "has relics" ? 1 : 0;
    EXPECT_EQ(found, 1) << "the first look-up deleted it";
}

TEST_F(DebugToolsBattleTest, TestSkillBeforeARoundUsesNothing) {
    StoreHero();
    OpenBattle();
    platform::StatSet* stats = battle->KelvaroHeroStats();
    ASSERT_NE(stats, nullptr);
    // Comparing the whole saved state catches a change in whatever Save writes, not just in one
    // chosen attribute.
    const std::vector<std::uint8_t> before = stats->Save();
    panel.TestSkill("pt_attack_1");
    EXPECT_EQ(stats->Save(), before);
}

TEST_F(DebugToolsBattleTest, PlayerAddEffectSendsOnlyAKnownEffectName) {
    StoreHero();
    OpenBattle();
    platform::StatSet* stats = battle->KelvaroHeroStats();
    ASSERT_NE(stats, nullptr);
    const std::vector<std::uint8_t> before = stats->Save();
    // Most of these are near misses of a known name, with a trailing space or a second command
    // attached. The name has to match as a whole; containing a known one is not enough.
    for (const char* name : {"no_such_effect", "sk_fireball_0 ", "sk_fireball_0\nadd sk_fireball_0",
                             "", "sk_fireball_0; add NormalAttack"}) {
        SCOPED_TRACE(name);
        Log::Capture log;
        panel.PlayerAddEffect(name);
        EXPECT_EQ(stats->Save(), before);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing sent"));
    }
    // The counterpart to the loop: without it, the unchanged bytes above would also fit a panel
    // that never sends anything.
    panel.PlayerAddEffect("sk_fireball_0");
    EXPECT_NE(stats->Save(), before) << "a known effect lands";
}

}  // namespace
