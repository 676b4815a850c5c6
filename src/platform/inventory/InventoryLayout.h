// How the item database describes an inventory: its name and its collections in order. A
// collection with slots is a slot collection (each slot takes items of one category); a hidden
// collection is one the game reaches only by its purpose; a collection kept on clear survives
// Inventory::Clear.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct InventoryLayout {
    struct Slot {
        std::string name;
        std::string category;
    };
    struct Collection {
        std::string purpose;
        std::vector<Slot> slots;
        bool hidden = false;
        bool keptOnClear = false;
    };

    std::string name;
    std::vector<Collection> collections;
};

}  // namespace platform
