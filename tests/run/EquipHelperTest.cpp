// Equipment items: a new item carries its rolled skills and rarity, the skill lists read in
// order, and the missing cases read as null or the empty list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/base/Log.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"
#include "run/EquipHelper.h"

namespace {

using Ids = std::vector<std::string>;

class EquipHelperTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so it is reset before and after each test. The
    // sword defines all three attributes the helper deals with, while the card has neither skill
    // list and serves the missing-list case.
    void SetUp() override {
        platform::ResetPlatformForTests();
        platform::InventoryRegistry::CreateInventories(platform::ItemDatabase::Parse(R"({
          "version": 1, "categories": [{"name": "Weapons"}],
          "definitions": [
            {"name": "eq_sword", "category": "Weapons", "attributes": [
              {"name": "Skills", "kind": "textList", "value": ["a"]},
              {"name": "SlotPointSkills", "kind": "textList", "value": []},
              {"name": "CardRarity", "kind": "int", "value": 0}]},
            {"name": "PlayerCard", "attributes": [{"name": "CardId", "kind": "text"}]}]})",
                                                                                     "test"));
    }
    void TearDown() override { platform::ResetPlatformForTests(); }
};

TEST_F(EquipHelperTest, ANewItemCarriesItsRolledSkillsAndRarity) {
    // Rolled skills go into the item's SlotPointSkills and leave its Skills alone. The full list
    // is Skills followed by SlotPointSkills, hence a, then b and c.
    platform::ItemInfo info = EquipHelper::NewEquipItem("eq_sword", {"b", "c"}, 2);
    ASSERT_TRUE(info.item);
    EXPECT_EQ(info.amount, 1);
    // A new item belongs to no collection until a caller puts it into one.
    EXPECT_EQ(info.collection, nullptr);
    EXPECT_EQ(info.item->Name(), "eq_sword");
    EXPECT_EQ(*info.item->Get<int32_t>("CardRarity"), 2);
    EXPECT_EQ(EquipHelper::GetEquipAllSkills(info), (Ids{"a", "b", "c"}));
    EXPECT_EQ(EquipHelper::GetSlotPointSkills(&info), (Ids{"b", "c"}));
    EXPECT_EQ(EquipHelper::GetEquipAllSkills(EquipHelper::NewEquipItem("eq_sword", {}, 0)),
              Ids{"a"});
}

TEST_F(EquipHelperTest, MissingItemsReadNullAndMissingListsReadEmpty) {
    platform::Log::Capture capture;
    EXPECT_FALSE(EquipHelper::NewEquipItem("eq_none", {"b"}, 1).item) << "no such definition";
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1);
    const platform::ItemInfo empty;
    // No item at all reads as nullopt, which differs from an item that has no skills; callers have
    // to tell the two apart.
    EXPECT_EQ(EquipHelper::GetEquipAllSkills(empty), std::nullopt);
    EXPECT_EQ(EquipHelper::GetSlotPointSkills(&empty), std::nullopt);
    EXPECT_EQ(EquipHelper::GetSlotPointSkills(nullptr), std::nullopt);

    // The unknown definition above logged a warning, which must not count against the card.
    capture.Clear();
    const platform::ItemInfo card{platform::InventoryRegistry::CreateItem("PlayerCard"), 1, nullptr,
                                  -1};
    // An item without the attributes gives an empty list, not nullopt, for both readers.
    EXPECT_EQ(EquipHelper::GetEquipAllSkills(card), Ids{});
    EXPECT_EQ(EquipHelper::GetSlotPointSkills(&card), Ids{});
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 0) << "every card is read this way";
}

}  // namespace
