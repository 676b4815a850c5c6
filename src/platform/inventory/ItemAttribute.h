// An attribute that a category or an item definition declares: its kind, and the value it gives
// every item of it unless the item overrides it (none: the attribute is declared without a
// default, so only an item's own override can give it a value).
#pragma once

#include <optional>

#include "platform/inventory/AttributeKind.h"
#include "platform/inventory/AttributeValue.h"

namespace platform {

struct ItemAttribute {
    AttributeKind kind = AttributeKind::Int;
    std::optional<AttributeValue> value;
};

}  // namespace platform
