/*
 * Checks the bounds of random ranges, that a seed repeats its draws, and the form of new
 * identifiers. Random keeps one shared state, so a test that depends on the draws sets the seed
 * with InitState first. Making a Guid must leave that sequence alone, which is shown by replaying
 * the same seed with a Guid made between two draws.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/Guid.h"

namespace {

using platform::Random;

TEST(RandomTest, IntegerRangesExcludeTheirMaximum) {
    struct Case {
        int min;
        int max;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {0, 2, 0, 1},     // both values drawn, never 2
        {5, 6, 5, 5},     // a single value
        {3, 3, 3, 3},     // max == min gives min
        {6, 2, 2, 5},     // reversed bounds draw from [max, min)
        {-3, 0, -3, -1},
    };
    Random::InitState(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest range here has four values, so 2000 draws are ample to meet both ends.
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // The count shows that no value between the ends is missing: for {6, 2} it is 5 - 2 + 1 =
        // 4.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);
    }
}

TEST(RandomTest, FloatRangesStayInsideBothEnds) {
    Random::InitState(9);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
        float u = Random::Value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    // Equal ends give exactly that value.
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ASeedRepeatsEveryDraw) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, MakingGuidsDoesNotShiftGameDraws) {
    Random::InitState(5);
    int a = Random::Range(0, 1 << 30);
    int b = Random::Range(0, 1 << 30);
    Random::InitState(5);
    int a2 = Random::Range(0, 1 << 30);
    platform::Guid::NewGuid();
    EXPECT_EQ(a2, a);
    // Had the Guid taken a draw from the seeded sequence, this would be a later number than b.
    EXPECT_EQ(Random::Range(0, 1 << 30), b);
}

TEST(GuidTest, VersionFourTextAndLittleEndianPrefix) {
    platform::Guid g = platform::Guid::NewGuid();
    std::string s = g.ToString();
    ASSERT_EQ(s.size(), 36u);
    EXPECT_EQ(s[8], '-');
    EXPECT_EQ(s[14], '4');
    // In a version 4 text position 14 holds the version, and the two top bits at position 19 are
    // 10, which leaves 8, 9, a or b.
    EXPECT_TRUE(s[19] == '8' || s[19] == '9' || s[19] == 'a' || s[19] == 'b');
    platform::Guid fixed;
    fixed.bytes = {0x01, 0x02, 0x03, 0x04};
    // The first byte is the lowest: 01 02 03 04 reads as 0x04030201.
    EXPECT_EQ(fixed.FirstUInt32(), 0x04030201u);
    EXPECT_NE(platform::Guid::NewGuid().ToString(), s);
}

}  // namespace
