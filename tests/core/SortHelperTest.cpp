// The three condition-driven sorts and the two-key dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/MultiKeyDictionary.h"
#include "core/SortHelper.h"
#include "platform/base/Log.h"

namespace {

// Condition for the bubble and selection sorts, which pass the earlier element first: true means
// the pair is out of order, so "greater" gives ascending order.
const auto kGreater = [](int a, int b) { return a > b; };
// Insert passes the later element first, so the opposite test gives the same ascending order.
const auto kSmaller = [](int a, int b) { return a < b; };

TEST(SortHelper, EachSortOrdersByItsOwnArgumentOrder) {
    // Covers empty, single, sorted, repeated and negative input.
    for (const std::vector<int>& input :
         std::vector<std::vector<int>>{{3, 1, 2}, {}, {1}, {5, 5, 1, 9, 0, -3, 5}, {1, 2, 3}}) {
        std::vector<int> sorted = input;
        std::sort(sorted.begin(), sorted.end());

        std::vector<int> bubble = input;
        SortHelper::BubbleSort(bubble, kGreater);
        EXPECT_EQ(bubble, sorted);

        std::vector<int> select = input;
        SortHelper::SelectSort(select, kGreater);
        EXPECT_EQ(select, sorted);

        std::vector<int> insert = input;
        SortHelper::Insert(insert, kSmaller);
        EXPECT_EQ(insert, sorted);
    }
}

TEST(SortHelper, InsertIsStableAndSortsASpan) {
    struct Item {
        int rank;
        std::string name;
    };
    std::vector<Item> items = {{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}};
    // The comparison must be strict. With "less or equal", items of equal rank would move past
    // each other and lose their order.
    SortHelper::Insert(items, [](const Item& later, const Item& earlier) {
        return later.rank < earlier.rank;
    });
    std::string order;
    for (const Item& i : items) order += i.name;
    // Rank 1 gives b, d and rank 2 gives a, c, each pair in its input order.
    EXPECT_EQ(order, "bdac");

    int raw[] = {3, 1, 2};
    SortHelper::SelectSort(std::span<int>(raw), kGreater);
    EXPECT_EQ(std::vector<int>(raw, raw + 3), (std::vector<int>{1, 2, 3}));
}

TEST(SortHelper, SwapOutsideTheArrayChangesNothing) {
    std::vector<int> v = {1, 2};
    SortHelper::Swap(v, 0, 1);
    EXPECT_EQ(v, (std::vector<int>{2, 1}));
    platform::Log::Capture capture;
    // Index 2 is one past the end of two elements; the call logs one error and leaves the order
    // alone.
    SortHelper::Swap(v, 0, 2);
    EXPECT_EQ(v, (std::vector<int>{2, 1}));
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1);
}

TEST(MultiKeyDictionary, ReadingAnAbsentFirstKeyAddsItButContainsKeyNever) {
    MultiKeyDictionary<int, std::string, float> dict;
    EXPECT_FALSE(dict.ContainsKey(1, "a"));
    EXPECT_TRUE(dict.empty());

    // The index operator inserts an empty inner map for key 1, which is why the size becomes 1.
    EXPECT_TRUE(dict[1].empty());
    EXPECT_EQ(dict.size(), 1u);
    dict[1]["a"] = 2.5f;
    dict[2]["a"] = 1.0f;
    EXPECT_TRUE(dict.ContainsKey(1, "a"));
    EXPECT_FALSE(dict.ContainsKey(1, "b"));
    EXPECT_FALSE(dict.ContainsKey(3, "a"));
    // The size counts first keys only, and asking about key 3 added none.
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict[1]["a"], 2.5f);
}

}  // namespace
