/*
 * Answers queries on the stacks of one collection, kept in a single vector whose positions mean
 * slots in a slot collection and order of adding otherwise; after the constructor has sized it, no
 * method here changes it.
 */
#include "platform/inventory/ItemCollection.h"

#include <utility>

#include "platform/inventory/Item.h"

namespace platform {

ItemCollection::ItemCollection(Inventory& owner, InventoryLayout::Collection layout)
    : _owner(owner), _layout(std::move(layout)) {
    if (IsSlotCollection())
        _stacks.resize(_layout.slots.size());
}

int32_t ItemCollection::SlotIndex(std::string_view slot) const {
    for (size_t i = 0; i < _layout.slots.size(); ++i) {
        if (_layout.slots[i].name == slot)
            return static_cast<int32_t>(i);
    }
    return -1;
}

std::vector<ItemInfo> ItemCollection::Items() const {
    std::vector<ItemInfo> items;
    for (size_t i = 0; i < _stacks.size(); ++i) {
        // Skips empty slots without renumbering: with three slots and only the last filled, the
        // result is one info whose stack is 2.
        if (_stacks[i].item)
            items.push_back(At(static_cast<int32_t>(i)));
    }
    return items;
}

int32_t ItemCollection::Count() const {
    int32_t count = 0;
    for (const Stack& s : _stacks)
        count += s.item ? 1 : 0;
    return count;
}

ItemInfo ItemCollection::At(int32_t stack) const {
    // Collection and position are filled in even when nothing is there; the null item and amount 0
    // tell the caller.
    ItemInfo info;
    info.collection = const_cast<ItemCollection*>(this);
    info.stack = stack;
    if (stack < 0 || static_cast<size_t>(stack) >= _stacks.size())
        return info;
    info.item = _stacks[static_cast<size_t>(stack)].item;
    info.amount = info.item ? _stacks[static_cast<size_t>(stack)].amount : 0;
    return info;
}

int32_t ItemCollection::IndexOf(const Item& item) const {
    for (size_t i = 0; i < _stacks.size(); ++i) {
        // Compares addresses, so another item of the same name does not match.
        if (_stacks[i].item.get() == &item)
            return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace platform
