// An inventory: its collections in layout order, the items they hold and two events.
//
// Contract:
// - Add puts an item into a collection (a slot collection: into the slot its category fits);
//   Remove takes an item out of whichever collection holds it. AddToSlot and RemoveFromSlot
//   are the slot primitives. Each change raises its event synchronously, after it is made:
//   item added (info, stack position) and item removed (info, which still holds the item).
// - An item is in at most one place: adding one that an inventory already holds is refused.
//   A taken item keeps its identity when it has one that no other item of this inventory holds;
//   otherwise it gets a new one, never 0 and never given out before by this inventory.
// - A collection, slot or item that does not exist makes its operation do nothing, with a
//   warning; nothing here throws.
// - Clear empties every collection not kept on clear, and raises nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/InventoryEvent.h"
#include "platform/inventory/InventoryLayout.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/inventory/ItemInfo.h"

namespace platform {

class Item;
class ItemDatabase;

class Inventory {
public:
    using AddedEvent = InventoryEvent<const ItemInfo&, int32_t>;
    using RemovedEvent = InventoryEvent<const ItemInfo&>;

    Inventory(const InventoryLayout& layout, std::shared_ptr<const ItemDatabase> database);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::string& Name() const { return _name; }
    // The database its items come from; null for an inventory made without one, which then
    // restores no item from save data.
    const ItemDatabase* Database() const { return _database.get(); }

    // Null when there is no collection of that purpose (no log).
    ItemCollection* GetCollection(std::string_view purpose) const;
    const std::vector<std::unique_ptr<ItemCollection>>& Collections() const { return _collections; }

    // Every held stack, collection by collection in order.
    std::vector<ItemInfo> Items() const;
    // The stack of the item with that identity; an info without item when none.
    ItemInfo Find(int64_t id) const;

    // The new stack's info; an info without item when refused.
    ItemInfo Add(std::string_view purpose, std::shared_ptr<Item> item, int32_t amount = 1);
    bool Remove(const Item& item);

    bool IsSlotCollection(std::string_view purpose) const;
    // The first slot of the collection whose category is the item's; none when no slot fits.
    std::optional<std::string> TargetSlot(std::string_view purpose, const Item& item) const;
    // The slot's stack; an info without item when the slot is empty or unknown.
    ItemInfo ItemInSlot(std::string_view purpose, std::string_view slot) const;
    bool RemoveFromSlot(std::string_view purpose, std::string_view slot);
    // Refused when the slot is unknown, already holds an item or takes another category.
    ItemInfo AddToSlot(std::string_view purpose, std::string_view slot, std::shared_ptr<Item> item,
                       int32_t amount = 1);

    void Clear();

    AddedEvent& OnItemAdded() { return _added; }
    RemovedEvent& OnItemRemoved() { return _removed; }

private:
    friend class InventorySaveData;

    ItemCollection* CollectionOrWarn(std::string_view purpose, const char* operation) const;
    bool CanTake(const Item& item, int32_t amount, const char* operation) const;
    void Take(Item& item);
    ItemInfo Place(ItemCollection& collection, int32_t slot, std::shared_ptr<Item> item,
                   int32_t amount);
    void TakeOut(ItemCollection& collection, int32_t stack);

    std::string _name;
    std::shared_ptr<const ItemDatabase> _database;
    std::vector<std::unique_ptr<ItemCollection>> _collections;
    int64_t _nextId = 1;
    AddedEvent _added;
    RemovedEvent _removed;
};

}  // namespace platform
