// An item definition of the item database, found by its unique name, which is also the name of
// every item made from it. Its category may be none; its icon is a sprite path (empty: none).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/inventory/ItemAttribute.h"
#include "platform/inventory/ItemCategory.h"

namespace platform {

struct ItemDefinition {
    std::string name;
    std::shared_ptr<const ItemCategory> category;
    std::string icon;
    std::map<std::string, ItemAttribute, std::less<>> attributes;
};

}  // namespace platform
