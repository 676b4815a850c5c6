// The hero inventory made at start-up from the shipped item database, and the analytics answer
// of what the hero wears.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "app/GameStateSource.h"
#include "core/CoreReset.h"
#include "core/StartUpList.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "ui/UIReset.h"

namespace {

using platform::InventoryRegistry;

// State is cleared on both sides of a case: before it, so that First() cannot return a hero left
// by an earlier test, and after it, so that nothing passes on to the next.
class InventoryStartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetUIForTests();
    }
    void TearDown() override {
        ResetUIForTests();
        ResetCoreForTests();
    }
};

// The game's source, with a battlefield whenever the test says so.
class InBattle : public GameStateSource {
public:
    // Read from a plain field, so a case can enter a battle without building one.
    bool HasBattlefield() const override { return inBattle; }
    bool inBattle = false;
};

// The start-up list is empty, so the inventory has to come from building the first scene itself.
TEST_F(InventoryStartUpTest, TheFirstSceneMakesTheHeroInventory) {
    BuildFirstScene(StartUpList{});
    platform::Inventory* hero = InventoryRegistry::First();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Name(), "Hero");
    ASSERT_TRUE(hero->IsSlotCollection("Equipped"));
    EXPECT_NE(hero->GetCollection("Secondary"), nullptr);
    ASSERT_NE(hero->GetCollection("Relic"), nullptr);
    EXPECT_TRUE(hero->GetCollection("Relic")->KeptOnClear());
    EXPECT_TRUE(hero->GetCollection("Relic")->Hidden());
    // Both items must be creatable by name from the loaded database.
    EXPECT_NE(InventoryRegistry::CreateItem("PlayerCard"), nullptr);
    EXPECT_NE(InventoryRegistry::CreateItem("PlayerCardPackage"), nullptr);
}

TEST_F(InventoryStartUpTest, TheWornItemIsNamedPerSlotOnlyInBattle) {
    BuildFirstScene(StartUpList{});
    platform::Inventory* hero = InventoryRegistry::First();
    ASSERT_NE(hero, nullptr);
    // Put on before the battle starts; the same source must answer differently once the flag
    // changes.
    hero->Add("Equipped", InventoryRegistry::CreateItem("eq_iron_helm"));
    InBattle source;
    EXPECT_EQ(source.HeroEquipSlotName(1), "") << "outside a battle";
    source.inBattle = true;
    EXPECT_EQ(source.HeroEquipSlotName(1), "eq_iron_helm") << "slot 1 is the head";
    // Slot 0 exists but is empty and slot 7 does not exist; callers get the same empty name for
    // both.
    EXPECT_EQ(source.HeroEquipSlotName(0), "") << "an empty slot";
    EXPECT_EQ(source.HeroEquipSlotName(7), "") << "no such slot";
}

}  // namespace
