/*
 * Holds items in the collections named by a layout and keeps each item's owner and id in step with
 * where it is stored. Additions are checked first and then go through Place, which claims the item
 * with Take; single removals go through TakeOut. Both change the stacks before they notify
 * listeners. Refused requests log a warning and return an empty result or false. A slot collection
 * has a fixed stack per slot, empty when it has no item, while other collections grow and shrink.
 */
#include "platform/inventory/Inventory.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"

namespace platform {

Inventory::Inventory(const InventoryLayout& layout, std::shared_ptr<const ItemDatabase> database)
    : _name(layout.name), _database(std::move(database)) {
    // Collections keep the layout's order, which Items, Find and Remove then follow.
    for (const InventoryLayout::Collection& c : layout.collections)
        _collections.push_back(std::make_unique<ItemCollection>(*this, c));
}

Inventory::~Inventory() {
    // Items may outlive their inventory in info records; they must not point back at it.
    for (auto& c : _collections) {
        for (auto& s : c->_stacks) {
            if (s.item)
                s.item->_owner = nullptr;
        }
    }
}

ItemCollection* Inventory::GetCollection(std::string_view purpose) const {
    for (const auto& c : _collections) {
        // If two collections share a purpose, the first one in layout order is found.
        if (c->Purpose() == purpose)
            return c.get();
    }
    return nullptr;
}

ItemCollection* Inventory::CollectionOrWarn(std::string_view purpose, const char* operation) const {
    ItemCollection* c = GetCollection(purpose);
    if (c == nullptr) {
        Log::Warning("inventory " + _name + ": " + operation + ": no collection \"" +
                     std::string(purpose) + "\"");
    }
    return c;
}

std::vector<ItemInfo> Inventory::Items() const {
    std::vector<ItemInfo> items;
    for (const auto& c : _collections) {
        std::vector<ItemInfo> some = c->Items();
        items.insert(items.end(), some.begin(), some.end());
    }
    return items;
}

ItemInfo Inventory::Find(int64_t id) const {
    // Id 0 is never looked up, so it gives an empty info even if an item carries it.
    if (id != 0) {
        for (const auto& c : _collections) {
            for (size_t i = 0; i < c->_stacks.size(); ++i) {
                if (c->_stacks[i].item && c->_stacks[i].item->Id() == id)
                    return c->At(static_cast<int32_t>(i));
            }
        }
    }
    return {};
}

bool Inventory::CanTake(const Item& item, int32_t amount, const char* operation) const {
    // An item has one owner at a time, so it must be removed from its inventory before it can be
    // added again, even to another collection of the same one.
    if (item.Owner() != nullptr) {
        Log::Warning("inventory " + _name + ": " + operation + ": item " + item.Name() +
                     " is already held by inventory " + item.Owner()->Name());
        return false;
    }
    if (amount <= 0) {
        Log::Warning("inventory " + _name + ": " + operation + ": amount " +
                     std::to_string(amount) + " for item " + item.Name());
        return false;
    }
    return true;
}

// Gives the item an id unique among those held here and makes this inventory its owner. It must
// run before the item is stored, or Find would meet the item itself and take its id for a
// duplicate.
void Inventory::Take(Item& item) {
    // A positive id that is free is kept, so an item can come with its own. With _nextId at 5, an
    // item with id 9 keeps it and _nextId becomes 10; an item whose id 3 is already held gets 5
    // and _nextId becomes 6.
    if (item._id <= 0 || Find(item._id).item)
        item._id = _nextId;
    if (item._id >= _nextId)
        _nextId = item._id + 1;
    item._owner = this;
}

// Stores without checking: the caller has already passed CanTake and, for a slot collection, made
// sure that the slot exists and is free. Other collections ignore slot and append, so the third
// item lands in stack 2.
ItemInfo Inventory::Place(ItemCollection& collection, int32_t slot, std::shared_ptr<Item> item,
                          int32_t amount) {
    Take(*item);
    int32_t stack = slot;
    if (collection.IsSlotCollection()) {
        collection._stacks[static_cast<size_t>(slot)] = {std::move(item), amount};
    } else {
        stack = static_cast<int32_t>(collection._stacks.size());
        collection._stacks.push_back({std::move(item), amount});
    }
    // Read before the listeners run, so the returned info describes this placement even if one of
    // them changes the collection.
    ItemInfo info = collection.At(stack);
    _added.Invoke(info, stack);
    return info;
}

void Inventory::TakeOut(ItemCollection& collection, int32_t stack) {
    // Taken while the stack still holds the item; the lines below need it to clear the owner and
    // to tell the listeners.
    ItemInfo info = collection.At(stack);
    if (collection.IsSlotCollection()) {
        collection._stacks[static_cast<size_t>(stack)] = {};
    } else {
        // Later stacks move down by one, so stack indices obtained earlier may no longer fit.
        collection._stacks.erase(collection._stacks.begin() + stack);
    }
    info.item->_owner = nullptr;
    _removed.Invoke(info);
}

ItemInfo Inventory::Add(std::string_view purpose, std::shared_ptr<Item> item, int32_t amount) {
    ItemCollection* collection = CollectionOrWarn(purpose, "add");
    if (collection == nullptr)
        return {};
    if (!item) {
        Log::Warning("inventory " + _name + ": add: no item");
        return {};
    }
    if (!CanTake(*item, amount, "add"))
        return {};
    // Collections without slots have no target to choose; -1 stands for no slot, and Place does
    // not read it there.
    if (!collection->IsSlotCollection())
        return Place(*collection, -1, std::move(item), amount);
    // TargetSlot goes by category alone. Whether that slot is free is decided in AddToSlot, which
    // refuses an occupied one.
    std::optional<std::string> slot = TargetSlot(purpose, *item);
    if (!slot)
        return {};
    return AddToSlot(purpose, *slot, std::move(item), amount);
}

bool Inventory::Remove(const Item& item) {
    // The owner pointer rules out foreign and unowned items before any collection is searched.
    if (item.Owner() == this) {
        for (const auto& c : _collections) {
            int32_t stack = c->IndexOf(item);
            if (stack >= 0) {
                TakeOut(*c, stack);
                return true;
            }
        }
    }
    Log::Warning("inventory " + _name + ": remove: item " + item.Name() + " is not held here");
    return false;
}

bool Inventory::IsSlotCollection(std::string_view purpose) const {
    ItemCollection* c = GetCollection(purpose);
    return c != nullptr && c->IsSlotCollection();
}

std::optional<std::string> Inventory::TargetSlot(std::string_view purpose, const Item& item) const {
    ItemCollection* collection = CollectionOrWarn(purpose, "target slot");
    if (collection == nullptr)
        return std::nullopt;
    const ItemCategory* category = item.Category();
    // An item without a category fits no slot and ends at the warning.
    if (category != nullptr) {
        for (const InventoryLayout::Slot& slot : collection->Slots()) {
            // The first slot with the item's category wins, so the order of the slots in the
            // layout decides.
            if (slot.category == category->name)
                return slot.name;
        }
    }
    Log::Warning("inventory " + _name + ": no slot of \"" + std::string(purpose) +
                 "\" takes item " + item.Name());
    return std::nullopt;
}

ItemInfo Inventory::ItemInSlot(std::string_view purpose, std::string_view slot) const {
    ItemCollection* collection = CollectionOrWarn(purpose, "item in slot");
    if (collection == nullptr)
        return {};
    int32_t index = collection->SlotIndex(slot);
    if (index < 0) {
        Log::Warning("inventory " + _name + ": no slot \"" + std::string(slot) + "\" in \"" +
                     std::string(purpose) + "\"");
        return {};
    }
    return collection->At(index);
}

bool Inventory::RemoveFromSlot(std::string_view purpose, std::string_view slot) {
    ItemInfo info = ItemInSlot(purpose, slot);
    // An unknown collection or slot was already reported by ItemInSlot; an empty slot just returns
    // false, with no warning from here.
    if (!info.item)
        return false;
    TakeOut(*info.collection, info.stack);
    return true;
}

// Makes every check before Place, so a refused item keeps its owner and id and the slot stays as
// it was.
ItemInfo Inventory::AddToSlot(std::string_view purpose, std::string_view slot,
                              std::shared_ptr<Item> item, int32_t amount) {
    ItemCollection* collection = CollectionOrWarn(purpose, "add to slot");
    if (collection == nullptr)
        return {};
    if (!item) {
        Log::Warning("inventory " + _name + ": add to slot: no item");
        return {};
    }
    if (!CanTake(*item, amount, "add to slot"))
        return {};
    const int32_t index = collection->SlotIndex(slot);
    const std::string where =
        "slot \"" + std::string(slot) + "\" of \"" + std::string(purpose) + "\"";
    if (index < 0) {
        Log::Warning("inventory " + _name + ": no " + where);
        return {};
    }
    // Slots and _stacks run in parallel: the index that finds a slot's definition also finds its
    // contents.
    const std::string& takes = collection->Slots()[static_cast<size_t>(index)].category;
    // Categories are compared by name, and an item without one is refused.
    if (item->Category() == nullptr || item->Category()->name != takes) {
        Log::Warning("inventory " + _name + ": " + where + " takes " + takes + ", not item " +
                     item->Name());
        return {};
    }
    if (collection->_stacks[static_cast<size_t>(index)].item) {
        Log::Warning("inventory " + _name + ": " + where + " already holds an item");
        return {};
    }
    return Place(*collection, index, std::move(item), amount);
}

// Empties the collections without invoking _removed, and leaves _nextId alone, so ids given out
// before are not handed out again.
void Inventory::Clear() {
    for (auto& c : _collections) {
        if (c->KeptOnClear())
            continue;
        for (auto& s : c->_stacks) {
            // The owner is cleared before the stack lets go of the item, since others may still
            // share it.
            if (s.item)
                s.item->_owner = nullptr;
            s = {};
        }
        // Slot collections keep their emptied stacks, because AddToSlot indexes them by slot; the
        // others drop theirs.
        if (!c->IsSlotCollection())
            c->_stacks.clear();
    }
}

}  // namespace platform
