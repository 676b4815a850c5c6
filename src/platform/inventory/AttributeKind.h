// The closed set of kinds an item attribute can have, and their names in data files ("int",
// "float", "bool", "text", "textList", "vector3").
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class AttributeKind { Int, Float, Bool, Text, TextList, Vector3 };

std::string_view AttributeKindName(AttributeKind kind);
// Nothing for a name outside the set.
std::optional<AttributeKind> ParseAttributeKind(std::string_view name);

}  // namespace platform
