// The process-wide registry of inventories, in registration order; the first one registered is
// the hero's. It also keeps the item database the inventories were made from, and reads and
// writes the save data of all of them (InventorySaveData.h).
//
// Inventories live until ResetForTests (tests only), so views and handlers bound to one never
// outlive it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Inventory;
class Item;
class ItemDatabase;

class InventoryRegistry {
public:
    // Keeps the database and registers one inventory per layout it declares, in its order.
    static void CreateInventories(std::shared_ptr<const ItemDatabase> database);
    static Inventory* Register(std::unique_ptr<Inventory> inventory);

    static const std::vector<std::unique_ptr<Inventory>>& All();
    // The first registered inventory (the hero's); null when none is.
    static Inventory* First();
    static Inventory* Find(std::string_view name);

    // The database given to CreateInventories; null before.
    static const ItemDatabase* Database();
    // A new item of that definition from the database; null with a warning when there is no
    // database or no such definition.
    static std::shared_ptr<Item> CreateItem(std::string_view definition);

    static std::string SaveData();
    static bool LoadSaveData(std::string_view text);

    static void ResetForTests();
};

}  // namespace platform
