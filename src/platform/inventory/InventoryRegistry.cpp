/*
 * Keeps the inventories and the item database in one process-wide state, reached through static
 * methods. CreateInventories stores the database and hands one new inventory per layout to
 * Register, which looks the name up first so that names stay unique. Find, First and both save
 * data calls work on the list that All returns, so registration order is also the order of the
 * inventories in the save record.
 */
#include "platform/inventory/InventoryRegistry.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventorySaveData.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"

namespace platform {

namespace {

struct State {
    std::shared_ptr<const ItemDatabase> database;
    std::vector<std::unique_ptr<Inventory>> inventories;
};

// Built on the first call, so code that runs during static initialisation can already use it.
State& TheState() {
    static State state;
    return state;
}

}  // namespace

void InventoryRegistry::CreateInventories(std::shared_ptr<const ItemDatabase> database) {
    if (!database) {
        Log::Error("inventory registry: no item database, so no inventory");
        return;
    }
    TheState().database = database;
    for (const InventoryLayout& layout : database->Inventories())
        Register(std::make_unique<Inventory>(layout, database));
}

// Takes ownership even when it refuses: a duplicate is destroyed on return. The pointer handed
// back stays valid as the vector grows, since only the unique_ptr objects move, not the
// inventories they hold.
Inventory* InventoryRegistry::Register(std::unique_ptr<Inventory> inventory) {
    if (!inventory)
        return nullptr;
    if (Find(inventory->Name()) != nullptr) {
        Log::Warning("inventory registry: a second inventory \"" + inventory->Name() +
                     "\" is not registered");
        return nullptr;
    }
    TheState().inventories.push_back(std::move(inventory));
    return TheState().inventories.back().get();
}

const std::vector<std::unique_ptr<Inventory>>& InventoryRegistry::All() {
    return TheState().inventories;
}

Inventory* InventoryRegistry::First() {
    const auto& all = All();
    return all.empty() ? nullptr : all.front().get();
}

Inventory* InventoryRegistry::Find(std::string_view name) {
    for (const auto& inventory : All()) {
        if (inventory->Name() == name)
            return inventory.get();
    }
    return nullptr;
}

const ItemDatabase* InventoryRegistry::Database() {
    return TheState().database.get();
}

std::shared_ptr<Item> InventoryRegistry::CreateItem(std::string_view definition) {
    const ItemDatabase* db = Database();
    if (db == nullptr) {
        Log::Warning("inventory registry: no item database to make " + std::string(definition));
        return nullptr;
    }
    return db->CreateItem(definition);
}

std::string InventoryRegistry::SaveData() {
    return InventorySaveData::Write(All());
}

bool InventoryRegistry::LoadSaveData(std::string_view text) {
    return InventorySaveData::Load(text, All());
}

// Each inventory holds its own share of the database, so dropping this one does not by itself
// destroy it.
void InventoryRegistry::ResetForTests() {
    TheState().inventories.clear();
    TheState().database.reset();
}

}  // namespace platform
