/*
 * Builds an item type from a JSON row or from ready values, and prints it under the keys the row
 * uses: key, id and name.
 */
#include "config/ItemType.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

ItemType::ItemType(const JsonNode& row)
    : _key(RowReader::Text(row, "key")),
      _id(RowReader::Int(row, "id")),
      _name(RowReader::Text(row, "name")) {}

ItemType::ItemType(std::string key, std::int32_t id, std::string name)
    : _key(std::move(key)), _id(id), _name(std::move(name)) {}

std::string ItemType::ToString() const {
    return RecordText().Field("key", _key).Field("id", _id).Field("name", _name).Finish();
}

}  // namespace QuarnConfig
