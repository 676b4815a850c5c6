// One stack of an inventory as its operations and events hand it out: the item (none for an
// empty slot or a failed look-up), its amount, the collection that holds it and its position
// there (the slot's index in a slot collection). A record by value: it stays valid after the
// item has left its collection, as the item-removed event needs.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Item;
class ItemCollection;

struct ItemInfo {
    std::shared_ptr<Item> item;
    int32_t amount = 0;
    ItemCollection* collection = nullptr;
    int32_t stack = -1;
};

}  // namespace platform
