// The weighted-pick records: the field constructor the pick code uses, the inherited "weight"
// key, and reading either kind by "$type".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigFormatError.h"
#include "config/LootItem.h"
#include "config/ParseJson.h"
#include "config/PointWeight.h"
#include "config/WeightItem.h"

namespace {

using namespace QuarnConfig;

TEST(WeightItemTest, LootItemFromItsFieldsPrintsFourLines) {
    // The weight comes first although id is the record's own field; printing keeps the same order,
    // with the inherited weight before the id.
    LootItem item(10, "c1");
    EXPECT_EQ(item.weight(), 10);
    EXPECT_EQ(item.id(), "c1");
    // The space after the opening brace and the comma after the last field are part of the format.
    EXPECT_EQ(item.ToString(), "{ \nweight:10,\nid:c1,\n}");
}

TEST(WeightItemTest, TypeDiscriminatorPicksTheKind) {
    auto loot = WeightItem::DeserializeWeightItem(
        ParseJson(R"({"$type": "LootItem", "weight": 5, "id": "x"})"));
    // The reader returns a pointer to the base, so the cast is what proves which kind was made.
    // The cast pointer owns nothing, and loot must stay alive while it is used.
    auto* asLoot = dynamic_cast<LootItem*>(loot.get());
    ASSERT_NE(asLoot, nullptr);
    EXPECT_EQ(asLoot->weight(), 5);
    EXPECT_EQ(asLoot->id(), "x");

    auto point = WeightItem::DeserializeWeightItem(
        ParseJson(R"({"$type": "PointWeight", "weight": 3, "key": 2, "point": 4})"));
    auto* asPoint = dynamic_cast<PointWeight*>(point.get());
    ASSERT_NE(asPoint, nullptr);
    EXPECT_EQ(asPoint->weight(), 3);
    EXPECT_EQ(asPoint->key(), 2);
    EXPECT_EQ(asPoint->point(), 4);
}

// Checks run from the outside in: first that the row is an object, then $type, then the fields of
// the chosen kind. So an array is refused without a word about $type, and a LootItem without an id
// gets past the discriminator and fails on id. The kind's name is matched by exact case.
TEST(WeightItemTest, UnknownOrMissingDiscriminatorFails) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"$type": "lootitem", "weight": 5, "id": "x"})",
         R"($type: expected "LootItem" or "PointWeight", found "lootitem")"},
        {R"({"$type": "CardRarity", "weight": 5})",
         R"($type: expected "LootItem" or "PointWeight", found "CardRarity")"},
        {R"({"$type": 1, "weight": 5, "id": "x"})",
         R"($type: expected "LootItem" or "PointWeight", found a number)"},
        {R"({"weight": 5, "id": "x"})", R"($type: missing, expected "LootItem" or "PointWeight")"},
        {R"({"$type": "LootItem", "weight": 5})", "id: missing, expected a string"},
        {R"(["LootItem"])", "expected an object, found an array"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            WeightItem::DeserializeWeightItem(ParseJson(json));
            ADD_FAILURE() << "read";
        } catch (const ConfigFormatError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// Calling a kind's own reader needs no $type. The first row lacks the inherited weight and the
// second has it as text; both are refused, since text is not converted to a number.
TEST(WeightItemTest, WeightDeclaredOnTheBaseIsStillRequired) {
    EXPECT_THROW(PointWeight::DeserializePointWeight(ParseJson(R"({"key": 2, "point": 4})")),
                 ConfigFormatError);
    EXPECT_THROW(LootItem::DeserializeLootItem(ParseJson(R"({"weight": "5", "id": "x"})")),
                 ConfigFormatError);
}

}  // namespace
