/*
 * Reads a spouse bonus from a JSON row, or takes its values directly, and prints it under the same
 * four keys.
 */
#include "config/Genealogy.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

Genealogy::Genealogy(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _name(RowReader::Text(row, "name")),
      _content(RowReader::Text(row, "content")),
      _value(RowReader::Float(row, "value")) {}

// `name` and `content` share a type, so the compiler can't notice them being passed in the wrong
// order.
Genealogy::Genealogy(std::int32_t id, std::string name, std::string content, float value)
    : _id(id), _name(std::move(name)), _content(std::move(content)), _value(value) {}

std::string Genealogy::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("name", _name)
        .Field("content", _content)
        .Field("value", _value)
        .Finish();
}

}  // namespace QuarnConfig
