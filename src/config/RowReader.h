// The strict readers that every configuration record's JSON constructor is made of.
//
// Each reader takes the row (which must be a JSON object) and the field's key, finds the
// member under exactly that key (case included) and tests its kind before converting it:
//   text        a JSON string (a number is not text)
//   integer     any JSON number, truncated toward zero (7.9 reads 7, -7.9 reads -7); a number
//               whose whole part does not fit 32 bits is refused
//   float       any JSON number, rounded to the nearest 32-bit float; beyond its range refused
//   boolean     JSON true or false (0 and 1 are numbers)
//   record      a JSON object, read by the record's JSON constructor
//   list        a JSON array whose every element has the element kind, in array order
// JSON null is of no kind and fits no field. A missing key, a row that is not an object and a
// value or element of the wrong kind throw ConfigFormatError naming the field's path.
//
// A list is reserved once at the array's element count before its elements are read, so
// reading allocates nothing beyond what the record keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigFormatError.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class RowReader {
public:
    // The member under key, or null when the row has none; throws when row is not an object.
    static const JsonNode* Find(const JsonNode& row, std::string_view key);

    static std::string Text(const JsonNode& row, std::string_view key);
    static std::int32_t Int(const JsonNode& row, std::string_view key);
    static float Float(const JsonNode& row, std::string_view key);
    static bool Bool(const JsonNode& row, std::string_view key);

    static std::vector<std::string> TextList(const JsonNode& row, std::string_view key);
    static std::vector<std::int32_t> IntList(const JsonNode& row, std::string_view key);
    static std::vector<float> FloatList(const JsonNode& row, std::string_view key);

    template <typename R>
    static R Record(const JsonNode& row, std::string_view key) {
        const JsonNode& node = Require(row, key, Kind::Object);
        try {
            return R(node);
        } catch (ConfigFormatError& error) {
            error.NestUnder(key);
            throw;
        }
    }

    // Also reads fixed arrays: the list then has exactly the array's length.
    template <typename R>
    static std::vector<R> RecordList(const JsonNode& row, std::string_view key) {
        const JsonNode& array = Require(row, key, Kind::Array);
        std::vector<R> list;
        list.reserve(array.size());
        std::size_t index = 0;
        for (const JsonNode& element : array) {
            try {
                list.emplace_back(element);
            } catch (ConfigFormatError& error) {
                error.NestUnder(ElementPath(key, index));
                throw;
            }
            ++index;
        }
        return list;
    }

    // "key[index]", the path of a list element.
    static std::string ElementPath(std::string_view key, std::size_t index);
    // "a string", "a number", "null", ...: how a message names what it found.
    static std::string_view KindName(const JsonNode& node);

private:
    enum class Kind { Text, Number, Boolean, Object, Array };

    static const JsonNode& Require(const JsonNode& row, std::string_view key, Kind kind);
};

}  // namespace QuarnConfig
