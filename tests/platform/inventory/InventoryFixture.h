// A small item database for the inventory tests: two slot categories and a third without a
// slot, equipment with a defaulted attribute, a card without defaults, and the hero's layout
// with "Equipped", "Secondary" and the kept, hidden "Relic".
#pragma once

#include <memory>
#include <string>

#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"
#include "testing/PlatformFixture.h"

// The tests lean on these numbers. Rarity is 1 in the category and 3 on the sword, while Weight is
// declared by the category alone. The card's attributes have a kind but no value, so they read as
// null until overridden. No slot of "Equipped" takes the Potion category.
inline constexpr const char* kTestDatabase = R"({
  "version": 1,
  "categories": [
    {"name": "Weapons", "attributes": [{"name": "Weight", "kind": "float", "value": 2.5},
                                       {"name": "Rarity", "kind": "int", "value": 1}]},
    {"name": "Head"},
    {"name": "Potion"}
  ],
  "definitions": [
    {"name": "sword", "category": "Weapons", "icon": "UI/Test/sword",
     "attributes": [{"name": "Skills", "kind": "textList", "value": ["a"]},
                    {"name": "Rarity", "kind": "int", "value": 3},
                    {"name": "CardRarity", "kind": "int", "value": 0}]},
    {"name": "axe", "category": "Weapons", "icon": "UI/Test/axe"},
    {"name": "helm", "category": "Head", "icon": "UI/Test/helm"},
    {"name": "potion", "category": "Potion"},
    {"name": "card", "attributes": [{"name": "CardId", "kind": "text"},
                                    {"name": "CardPosition", "kind": "vector3"},
                                    {"name": "CardRarity", "kind": "int"},
                                    {"name": "Flag", "kind": "bool"}]}
  ],
  "inventories": [
    {"name": "Hero", "collections": [
      {"purpose": "Equipped", "slots": [{"name": "Weapons", "category": "Weapons"},
                                        {"name": "Head", "category": "Head"}]},
      {"purpose": "Secondary"},
      {"purpose": "Relic", "hidden": true, "keptOnClear": true}
    ]},
    {"name": "Shop", "collections": [{"purpose": "Secondary"}]}
  ]
})";

// Gives each test freshly created inventories, built from the database above through the registry.
class InventoryFixture : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Parse(kTestDatabase, "test"));
        // "Hero" is listed first in the database, so it is the registry's first inventory;
        // changing the order there would change what `hero` means.
        hero = platform::InventoryRegistry::First();
        // A fatal failure in SetUp keeps the test body from running, so tests can use `hero`
        // without checking it.
        ASSERT_NE(hero, nullptr);
    }

    // The item belongs to no inventory yet and gives null for an unknown definition.
    static std::shared_ptr<platform::Item> Make(const std::string& definition) {
        return platform::InventoryRegistry::CreateItem(definition);
    }

    // Borrowed: the registry owns the inventory.
    platform::Inventory* hero = nullptr;
};
