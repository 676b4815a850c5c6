// One typed value of an item attribute. Its kind is the alternative it holds; the JSON form is
// the value alone (numbers, true/false, a string, an array of strings, [x, y, z]), so reading
// one back needs its kind.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/inventory/AttributeKind.h"

namespace platform {

using AttributeValue =
    std::variant<int32_t, float, bool, std::string, std::vector<std::string>, Vector3>;

AttributeKind KindOf(const AttributeValue& value);
nlohmann::json AttributeToJson(const AttributeValue& value);
// Nothing when the JSON does not hold a value of that kind (an int must be a whole number in
// range; a float takes any number).
std::optional<AttributeValue> AttributeFromJson(AttributeKind kind, const nlohmann::json& json);

}  // namespace platform
