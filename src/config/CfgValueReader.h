// The lenient value conversions of the line-per-record records' field mapper (CfgFieldMap).
//
// Unlike the configuration tables' strict row readers, a record may leave a field out or write
// null: the field then keeps its default. A value that is present must fit its field:
//   integer   a JSON number with no fraction, or a text holding a decimal integer, in 32 bits
//   float     a JSON number, or a text holding a decimal number
//   boolean   JSON true or false
//   text      a JSON string; a number is taken as its JSON text
//   list      a JSON array whose every element fits the element kind
//   2D vector an object {"x": number, "y": number} (a missing coordinate is 0)
//   KeyValue  an object {"key": ..., "value": ...}
// Anything else throws QuarnConfig::ConfigFormatError naming the field.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/JsonNode.h"
#include "config/KeyValuePair.h"
#include "platform/base/Vector2.h"

namespace CfgValueReader {

void Read(const QuarnConfig::JsonNode& node, std::string_view path, std::int32_t& out);
void Read(const QuarnConfig::JsonNode& node, std::string_view path, float& out);
void Read(const QuarnConfig::JsonNode& node, std::string_view path, bool& out);
void Read(const QuarnConfig::JsonNode& node, std::string_view path, std::string& out);
void Read(const QuarnConfig::JsonNode& node, std::string_view path, platform::Vector2& out);
void Read(const QuarnConfig::JsonNode& node, std::string_view path,
          KeyValue<std::int32_t, float>& out);

template <typename T>
void Read(const QuarnConfig::JsonNode& node, std::string_view path, std::vector<T>& out);

// A list that may be absent as a whole: null or missing leaves it empty (std::nullopt).
template <typename T>
void Read(const QuarnConfig::JsonNode& node, std::string_view path,
          std::optional<std::vector<T>>& out) {
    std::vector<T> list;
    Read(node, path, list);
    out = std::move(list);
}

// Throws unless node is an array; "path[i]" names a failing element.
void RequireArray(const QuarnConfig::JsonNode& node, std::string_view path);
std::string ElementPath(std::string_view path, std::size_t index);

template <typename T>
void Read(const QuarnConfig::JsonNode& node, std::string_view path, std::vector<T>& out) {
    RequireArray(node, path);
    std::vector<T> list;
    list.reserve(node.size());
    std::size_t index = 0;
    for (const QuarnConfig::JsonNode& element : node) {
        T value{};
        Read(element, ElementPath(path, index), value);
        list.push_back(std::move(value));
        ++index;
    }
    out = std::move(list);
}

}  // namespace CfgValueReader
