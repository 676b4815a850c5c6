// One collection of an inventory, found by its purpose ("Secondary", "Equipped", "Relic"). Its
// stacks keep the order in which they were added. A slot collection has named slots instead,
// each taking items of one category and holding at most one stack; its order is the slots'.
// Changes go through the owning Inventory, which raises the events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/InventoryLayout.h"
#include "platform/inventory/ItemInfo.h"

namespace platform {

class Inventory;
class Item;

class ItemCollection {
public:
    ItemCollection(Inventory& owner, InventoryLayout::Collection layout);

    Inventory& Owner() const { return _owner; }
    const std::string& Purpose() const { return _layout.purpose; }
    bool Hidden() const { return _layout.hidden; }
    bool KeptOnClear() const { return _layout.keptOnClear; }
    bool IsSlotCollection() const { return !_layout.slots.empty(); }
    const std::vector<InventoryLayout::Slot>& Slots() const { return _layout.slots; }
    // -1 when the collection has no such slot.
    int32_t SlotIndex(std::string_view slot) const;

    // The stacks that hold an item, in order.
    std::vector<ItemInfo> Items() const;
    int32_t Count() const;
    // The stack at a position (a slot's index); an info without item when it is empty or out of
    // range.
    ItemInfo At(int32_t stack) const;
    // The position of the item's stack; -1 when the collection does not hold it.
    int32_t IndexOf(const Item& item) const;

private:
    friend class Inventory;
    friend class InventorySaveData;

    struct Stack {
        std::shared_ptr<Item> item;
        int32_t amount = 0;
    };

    Inventory& _owner;
    InventoryLayout::Collection _layout;
    // One per slot in a slot collection (empty ones without item); else the held stacks.
    std::vector<Stack> _stacks;
};

}  // namespace platform
