/*
 * Checks the order in which a map gives its keys after erasing, under two policies: closing the
 * gap, or keeping the freed position for a later new key. Filled builds a map in a known order,
 * the test erases and sets keys, and Keys reads the resulting order back by iterating.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace {

using platform::OrderedMapErase;
using ReuseMap =
    platform::OrderedMap<int, std::string, std::hash<int>, OrderedMapErase::ReuseFreed>;

template <typename Map>
std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

template <typename Map>
Map Filled(std::initializer_list<int> keys) {
    // Keys take positions in argument order, and each value is the key as text, which the look-up
    // checks rely on.
    Map map;
    for (int key : keys)
        map.Set(key, std::to_string(key));
    return map;
}

TEST(OrderedMapTest, CloseGapMovesLaterKeysUpAndAppendsNewOnes) {
    auto map = Filled<platform::OrderedMap<int, std::string>>({1, 2, 3});
    EXPECT_TRUE(map.Erase(2));
    map.Set(4, "4");
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 4}));
}

TEST(OrderedMapTest, ReuseFreedPutsTheNextNewKeyInTheFreedPosition) {
    auto map = Filled<ReuseMap>({1, 2, 3});
    EXPECT_TRUE(map.Erase(2));
    // The freed position is skipped by iteration while it waits for a key.
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3}));
    map[4];
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 4, 3}));
    // No position is free any more: new keys go last again.
    map.Set(5, "5");
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 4, 3, 5}));
}

TEST(OrderedMapTest, ReuseFreedTakesTheMostRecentlyFreedFirst) {
    auto map = Filled<ReuseMap>({1, 2, 3, 4, 5});
    map.Erase(2);
    map.Erase(4);
    map.Erase(1);
    map.Set(6, "6");  // where 1 was
    map.Set(7, "7");  // where 4 was
    map.Set(8, "8");  // where 2 was
    map.Set(9, "9");
    // 2, 4 and 1 were freed in that order, so 6, 7 and 8 fill positions 0, 3 and 1, and 9 finds
    // none free and goes last.
    EXPECT_EQ(Keys(map), (std::vector<int>{6, 8, 3, 7, 5, 9}));
    // Values and look-ups follow their keys through the moves.
    for (int key : {3, 5, 6, 7, 8, 9}) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), std::to_string(key));
    }
}

TEST(OrderedMapTest, ReuseFreedKeepsTheLastPositionFreeAndStartsOverOnClear) {
    auto map = Filled<ReuseMap>({1, 2});
    map.Erase(2);
    map.Set(3, "3");
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3}));
    // Replacing a value keeps its place and frees nothing.
    map.Set(1, "one");
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3}));

    map.Erase(1);
    map.Clear();
    map.Set(4, "4");
    map.Set(5, "5");
    // The clear also forgets the position freed by erasing 1, so the new keys stand in plain
    // order.
    EXPECT_EQ(Keys(map), (std::vector<int>{4, 5}));
    EXPECT_FALSE(map.Erase(1));
}

}  // namespace
