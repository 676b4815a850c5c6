/*
 * Converts attribute values to bare JSON and back. Writing picks the form from the alternative the
 * variant holds; reading is told the kind by the caller and checks the JSON against it, returning
 * nothing on a mismatch instead of converting between types.
 */
#include "platform/inventory/AttributeValue.h"

#include <limits>

#include "platform/base/JsonValues.h"

namespace platform {

AttributeKind KindOf(const AttributeValue& value) {
    // Relies on the variant listing its alternatives in the enumerators' order, int32_t at 0 up to
    // Vector3 at 5. A change to one list must be made in the other.
    return static_cast<AttributeKind>(value.index());
}

nlohmann::json AttributeToJson(const AttributeValue& value) {
    switch (KindOf(value)) {
        case AttributeKind::Int:
            return std::get<int32_t>(value);
        case AttributeKind::Float:
            // JSON numbers are held as double, so 0.1f is written as about 0.10000000149, the
            // float's exact neighbourhood and not 0.1.
            return std::get<float>(value);
        case AttributeKind::Bool:
            return std::get<bool>(value);
        case AttributeKind::Text:
            return std::get<std::string>(value);
        case AttributeKind::TextList:
            return std::get<std::vector<std::string>>(value);
        case AttributeKind::Vector3: {
            const Vector3& v = std::get<Vector3>(value);
            return nlohmann::json::array({v.x, v.y, v.z});
        }
    }
    return nullptr;
}

std::optional<AttributeValue> AttributeFromJson(AttributeKind kind, const nlohmann::json& json) {
    switch (kind) {
        case AttributeKind::Int: {
            // Goes by how the number is stored: 3 is accepted, 3.0 is a floating-point number and
            // is refused.
            if (!json.is_number_integer())
                return std::nullopt;
            // Unsigned numbers are compared as uint64_t first. Read as int64_t,
            // 18446744073709551615 would become -1 and pass the range check below.
            if (json.is_number_unsigned()) {
                if (json.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
                    return std::nullopt;
                return AttributeValue(static_cast<int32_t>(json.get<uint64_t>()));
            }
            const int64_t v = json.get<int64_t>();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            return AttributeValue(static_cast<int32_t>(v));
        }
        case AttributeKind::Float: {
            std::optional<float> v = JsonValues::Float(json);
            if (!v)
                return std::nullopt;
            return AttributeValue(*v);
        }
        case AttributeKind::Bool:
            // No conversion from numbers or strings: 0, 1 and "true" are refused.
            if (!json.is_boolean())
                return std::nullopt;
            return AttributeValue(json.get<bool>());
        case AttributeKind::Text:
            if (!json.is_string())
                return std::nullopt;
            return AttributeValue(json.get<std::string>());
        case AttributeKind::TextList: {
            if (!json.is_array())
                return std::nullopt;
            std::vector<std::string> list;
            for (const nlohmann::json& e : json) {
                // One element that is not a string rejects the whole list; an empty array is valid
                // and gives an empty list.
                if (!e.is_string())
                    return std::nullopt;
                list.push_back(e.get<std::string>());
            }
            return AttributeValue(std::move(list));
        }
        case AttributeKind::Vector3: {
            // Exactly three elements: [1, 2] and [1, 2, 3, 4] are refused before ToVector3 sees
            // them.
            if (!json.is_array() || json.size() != 3)
                return std::nullopt;
            std::optional<Vector3> v = JsonValues::ToVector3(json);
            if (!v)
                return std::nullopt;
            return AttributeValue(*v);
        }
    }
    return std::nullopt;
}

}  // namespace platform
