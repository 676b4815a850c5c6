// A category of the item database: a name that slots take, and attributes that every item of
// the category inherits after its own override and its definition.
#pragma once

#include <map>
#include <string>

#include "platform/inventory/ItemAttribute.h"

namespace platform {

struct ItemCategory {
    std::string name;
    std::map<std::string, ItemAttribute, std::less<>> attributes;
};

}  // namespace platform
