// The reward and level-up rolls: the rarity curve, the blessing offer and its step-downs, the
// shop blessing's roll, equipment values, level-up keys and the settlement values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "RunRecordsFixture.h"
#include "config/CfgBless.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Random;
using Server::PropertyId;
using Ids = std::vector<std::string>;

// Builds one "tbbless" row. The id may be empty, which one test relies on, but it is not escaped.
std::string BlessRow(const std::string& id, int rare) {
    return R"({"id": ")" + id + R"(", "rare": )" + std::to_string(rare) +
           R"(, "ui_info": {"name": "n", "des": "d", "icon_path": "i"}, "skill": [], "story": "s"})";
}

class RewardRollsTest : public RunRecordsTest {
protected:
    // Blessing rows of (id, rarity), at level rank of rankNum.
    void UseBlessings(const std::vector<std::pair<std::string, int>>& rows, int rank, int rankNum) {
        // The offer depends on the blessing table and on where the run stands, so both are set
        // together. Most tests use rank 3 of 5, where the rarity weights are 0, 0.25, 0.5 and
        // 0.25.
        std::vector<std::string> json;
        for (const auto& [id, rare] : rows)
            json.push_back(BlessRow(id, rare));
        TestRows::Loader loader;
        loader.files["tbbless"] = TestRows::Array(json);
        UseTables(loader);
        SetValue(PropertyId::Rank, rank);
        SetValue(PropertyId::RankNum, rankNum);
    }

    // The offers of 40 seeds, distinct.
    std::set<Ids> Offers() {
        // Collecting the offers in a set turns a random result into an exact check: one element
        // means that the seed made no difference, two elements list both possible outcomes. The
        // order of ids within an offer counts.
        std::set<Ids> offers;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // Seeding before each offer keeps the set the same from run to run, whatever drew
            // numbers earlier.
            Random::InitState(seed);
            offers.insert(Battle().GetRandomBlessId());
        }
        return offers;
    }
};

TEST_F(RewardRollsTest, TheRarityCurveMovesItsWeightUpOverTheRun) {
    struct Case {
        int cur, levels;
        std::array<double, 4> weights;
    };
    // In a run of five levels the weights 0.25, 0.5, 0.25, 0 move one place up by the middle and
    // two by the end, wrapping round, so rarity 0 is back at 0.25 on the last level. Runs of one
    // or zero levels keep the opening weights, even at level 4.
    const Case cases[] = {
        {1, 5, {0.25, 0.5, 0.25, 0.0}}, {3, 5, {0.0, 0.25, 0.5, 0.25}},
        {5, 5, {0.25, 0.0, 0.25, 0.5}}, {1, 1, {0.25, 0.5, 0.25, 0.0}},
        {4, 1, {0.25, 0.5, 0.25, 0.0}}, {1, 0, {0.25, 0.5, 0.25, 0.0}},
    };
    for (const Case& c : cases) {
        const std::array<double, 4> weights = BattleSystem::GetRarityWeights(c.cur, c.levels);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(weights[k], c.weights[k], 1e-9)
                << "level " << c.cur << " of " << c.levels << ", rarity " << k;
        }
    }
}

TEST_F(RewardRollsTest, ARarityOfWeightZeroIsNeverDrawn) {
    struct Case {
        int cur, levels;
        int never;
    };
    for (const Case c : {Case{1, 5, 3}, Case{5, 5, 1}, Case{1, 1, 3}}) {
        std::array<int, 4> seen{};
        // The checked at() turns a rarity outside 0 to 3 into a test failure instead of a stray
        // write.
        for (int i = 0; i < 2000; ++i)
            ++seen.at(static_cast<std::size_t>(Battle().GetRandomRarity(c.cur, c.levels)));
        for (int k = 0; k < 4; ++k) {
            if (k == c.never)
                EXPECT_EQ(seen[k], 0) << "level " << c.cur << " of " << c.levels;
            else
                EXPECT_GT(seen[k], 300) << "level " << c.cur << " of " << c.levels << ", " << k;
        }
    }
}

TEST_F(RewardRollsTest, TheOfferHoldsOnlyBlessingsTheHeroLacks) {
    UseBlessings({{"b0", 0}, {"b1", 1}, {"b2", 2}, {"b3", 3}}, 3, 5);
    // The hero stays shared with the battle system: changing BlessList through this handle is
    // enough, and the next offer sees it.
    auto hero = StoreHero();

    // With four blessings free, an offer is full at three.
    for (const Ids& offer : Offers()) {
        EXPECT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u) << "distinct";
    }

    // Draws only step down, so the one blessing left is always reached from rarity 0 ...
    hero->BlessList = {"b1", "b2", "b3"};
    // Rarities 1 to 3 are all owned, so each draw falls to b0, and once b0 is taken nothing
    // remains for a second place.
    EXPECT_EQ(Offers(), (std::set<Ids>{{"b0"}})) << "all but one owned";
    // ... but from above only by a draw of its rarity or higher: the offer may come up short.
    hero->BlessList = {"b0", "b1", "b3"};
    // A draw of rarity 1 finds b1 owned, steps down to b0, also owned, and ends with nothing.
    // Draws of 2 or 3 reach b2. Both outcomes appear within the 40 seeds.
    EXPECT_EQ(Offers(), (std::set<Ids>{{"b2"}, {}}));

    hero->BlessList = {"b0", "b1", "b2", "b3"};
    EXPECT_EQ(Offers(), (std::set<Ids>{{}})) << "all owned";
}

TEST_F(RewardRollsTest, ARarityWithNothingLeftStepsDownAndEnds) {
    // Halfway through the run rarity 0 weighs nothing, so every first draw is of rarity 1 or
    // more and only the step-downs reach rarity 0.
    UseBlessings({{"b0", 0}, {"b1", 1}}, 3, 5);
    StoreHero();
    // The order is fixed too: the first draw lands on b1 for every seed, and the next can only
    // fall to b0. The third place stays empty, since stepping down never turns back up.
    EXPECT_EQ(Offers(), (std::set<Ids>{{"b1", "b0"}})) << "rarity 2 and 3 fall to 1, then to 0";
}

TEST_F(RewardRollsTest, EmptyBlessingIdsAreNeverOffered) {
    UseBlessings({{"", 1}, {"b0", 0}}, 3, 5);
    StoreHero();
    EXPECT_EQ(Offers(), (std::set<Ids>{{"b0"}}))
        << "rarity 1 holds only an empty id: the draw steps down, and ends below 0";
}

TEST_F(RewardRollsTest, TheShopBlessingRollsItsRarityOnPercentWeights) {
    std::vector<std::string> records;
    for (int rarity = 0; rarity < 4; ++rarity) {
        const std::string id = std::to_string(10 + rarity);
        // Each record is a line of key, equals sign and JSON, where the key repeats the id. There
        // is one row per rarity, so the rarity alone identifies the blessing returned.
        records.push_back(id + R"(={"id": )" + id + R"(, "rarity": )" + std::to_string(rarity) +
                          "}");
    }
    WriteRecords("CfgBless", records);

    struct Case {
        int product;
        std::array<int, 4> lastRoll;  // the highest roll of each rarity
    };
    // The limits are cumulative: product 16 has 50, 25, 15 and 10 percent for rarities 0 to 3,
    // product 17 has 20, 30, 30 and 20.
    for (const Case c : {Case{16, {50, 75, 90, 100}}, Case{17, {20, 50, 80, 100}}}) {
        std::set<int> rolls;
        for (std::uint64_t seed = 0; seed < 3000; ++seed) {
            Random::InitState(seed);
            const int roll = Random::Range(1, 101);
            rolls.insert(roll);
            // Seeding again with the same value makes GetBless draw the roll just seen. This works
            // only while that roll is its first draw and uses the range 1 to 100.
            Random::InitState(seed);
            const CfgBless* bless = Battle().GetBless(c.product);
            ASSERT_NE(bless, nullptr);
            int expected = 0;
            // For product 16 a roll of 80 passes 50 and 75 and stops at 90, which is rarity 2. The
            // last limit is 100, the highest roll, so the index stays within the array.
            while (roll > c.lastRoll[static_cast<std::size_t>(expected)])
                ++expected;
            EXPECT_EQ(bless->rarity, expected) << "product " << c.product << ", roll " << roll;
        }
        // An off-by-one in a limit shows only at the roll next to it, so the test also proves that
        // such rolls did occur.
        for (int edge : {1, 50, 51, 90, 91, 100})
            EXPECT_TRUE(rolls.contains(edge)) << "the seeds reach roll " << edge;
    }
}

TEST_F(RewardRollsTest, AShopBlessingOfARarityWithoutRowsIsNone) {
    WriteRecords("CfgBless", {R"(1={"id": 1, "rarity": 0})"});
    Log::Capture capture;
    int none = 0;
    for (int i = 0; i < 200; ++i) {
        // Product 16 rolls above 50 half the time, and only rarity 0 has a row, so about 100 of
        // the 200 calls return null. There is no step-down here, unlike in the offer.
        const CfgBless* bless = Battle().GetBless(16);
        if (bless == nullptr)
            ++none;
        else
            EXPECT_EQ(bless->id, 1);
    }
    EXPECT_GT(none, 50) << "rolls above 50 find no row";
    EXPECT_EQ(capture.Count(LogLevel::Error), none);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no blessing of rarity"));
    EXPECT_EQ(Battle().GetRandomSkillId(), Ids{});
}

TEST_F(RewardRollsTest, EquipmentValuesGrowWithRankAndTheirRandom) {
    // The three results fit value x (1 + last argument) x (1 + (second + 1) x third / 100). Here
    // that factor is 1 + 3 x 3 / 100 = 1.09; with a third argument of 0 it is 1, and for 0 and 10
    // it is 1.1.
    EXPECT_FLOAT_EQ(Battle().GetEquipAddition(100.0f, 2, 3, 0.1f), 119.9f) << "1.1 x 1.09 x 100";
    EXPECT_FLOAT_EQ(Battle().GetEquipAddition(100.0f, 3, 0, -0.2f), 80.0f);
    EXPECT_FLOAT_EQ(Battle().GetEquipAddition(10.0f, 0, 10, 0.0f), 11.0f);

    struct Case {
        float value, rounded;
    };
    // Exact halves go to the even cent: 12.5 becomes 12 and 37.5 becomes 38, with the same rule
    // below zero. Both 0.125 and 0.375 are exact in binary, so they really test the tie.
    for (const Case c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{-0.125f, -0.12f},
                         Case{0.135f, 0.14f}, Case{-0.2f, -0.2f}, Case{0.004f, 0.0f}}) {
        EXPECT_FLOAT_EQ(BattleSystem::RoundToCents(c.value), c.rounded) << c.value;
    }

    std::set<float> seen;
    for (int i = 0; i < 500; ++i) {
        const float random = Battle().GetEquipRandomValue();
        EXPECT_GE(random, -0.2f);
        EXPECT_LE(random, 0.2f);
        // The value moves in whole hundredths, so at most 41 different values exist between -0.2
        // and 0.2. The tolerance allows for float error.
        EXPECT_NEAR(random * 100.0f, std::round(random * 100.0f), 1e-3) << random;
        seen.insert(random);
    }
    EXPECT_GT(seen.size(), 30u);
}

TEST_F(RewardRollsTest, ALevelUpGivesOneToThreeDistinctKeysWithTheirAmounts) {
    // Indexed by level-up key. Keys run from 1 to 10, so entry 0 is only a placeholder.
    const std::array<float, 11> amounts = {0,     0.5f,  10,    0.3f,  6,    5,
                                           0.05f, 0.01f, 0.01f, 0.15f, 0.05f};
    SetValue(PropertyId::RankNum, 5);
    // Race 3 is left out because it has no weights of its own; the next test covers it.
    for (int race : {1, 2, 4}) {
        std::array<int, 4> counts{};
        for (int level = 0; level < 6; ++level) {
            for (int i = 0; i < 100; ++i) {
                const auto roll = Battle().GetUpgradeData(race, level);
                // Stops the test before a larger size could index past the four counters below.
                ASSERT_LE(roll.Size(), 3u);
                ++counts[roll.Size()];
                for (const auto& [key, amount] : roll) {
                    ASSERT_GE(key, 1);
                    ASSERT_LE(key, 10);
                    EXPECT_EQ(amount, amounts[static_cast<std::size_t>(key)]) << key;
                }
            }
        }
        EXPECT_GT(counts[1], 0) << "race " << race;
        EXPECT_GT(counts[2], 0) << "race " << race;
        EXPECT_GT(counts[3], 0) << "race " << race;
    }
    EXPECT_EQ(Battle().DicUpgradeName.at(8), "暴击率");
}

TEST_F(RewardRollsTest, ARaceWithoutWeightsRollsOnRaceOnesAndSaysSoOnce) {
    SetValue(PropertyId::RankNum, 5);
    Log::Capture capture;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        const auto expected = Battle().GetUpgradeData(1, 3);
        Random::InitState(seed);
        const auto roll = Battle().GetUpgradeData(3, 3);
        // The four-iterator form of std::equal also compares the lengths, so a roll that merely
        // begins like race 1's would fail. The order of the keys must match as well.
        EXPECT_TRUE(std::equal(roll.begin(), roll.end(), expected.begin(), expected.end()))
            << "seed " << seed;
    }
    // Thirty rolls of race 3 give one warning in total, and the rolls of race 1 add none.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(RewardRollsTest, ARunOfOneLevelStillRollsEveryCount) {
    for (int levels : {1, 0}) {
        SetValue(PropertyId::RankNum, levels);
        std::set<std::size_t> sizes;
        for (int i = 0; i < 300; ++i)
            sizes.insert(Battle().GetUpgradeData(1, 1).Size());
        // Comparing the whole set also rules out an empty roll. Run lengths of 1 and 0 are the
        // edge cases for anything scaled by the number of levels.
        EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3})) << levels << " levels";
    }
}

TEST_F(RewardRollsTest, SettlementBanksGenePointsAndHandsOnAFifthOfTheGold) {
    struct Pulse {
        int rank;
        bool cleared;
        int points;
    };
    // At rank 7 clearing the run is worth one point more, 2 against 1. A negative rank gives 0
    // either way, so the bonus does not lift it above the floor.
    for (const Pulse c : {Pulse{7, true, 2}, Pulse{7, false, 1}, Pulse{2, false, 0},
                          Pulse{9, true, 3}, Pulse{-12, false, 0}, Pulse{-12, true, 0}}) {
        SetValue(PropertyId::Rank, c.rank);
        EXPECT_EQ(Battle().GetPulse(c.cleared), c.points)
            << "rank " << c.rank << (c.cleared ? " cleared" : "");
    }
    struct Gold {
        int gold, inherited;
    };
    // The fifth is cut toward zero: 1234 / 5 = 246.8 gives 246, and -9 / 5 = -1.8 gives -1, where
    // rounding down would give -2.
    for (const Gold c : {Gold{1234, 246}, Gold{4, 0}, Gold{5, 1}, Gold{0, 0}, Gold{-9, -1}}) {
        SetValue(PropertyId::Gold, c.gold);
        EXPECT_EQ(Battle().GetInheritGold(), c.inherited) << c.gold;
    }
}

}  // namespace
