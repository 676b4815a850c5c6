/*
 * Fills an attribute record from a JSON row or from given values, and prints its fields under the
 * same keys it reads.
 */
#include "config/EquipAttributes.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

EquipAttributes::EquipAttributes(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _isInt(RowReader::Bool(row, "isInt")),
      _name(RowReader::Text(row, "name")) {}

EquipAttributes::EquipAttributes(std::int32_t id, bool isInt, std::string name)
    : _id(id), _isInt(isInt), _name(std::move(name)) {}

// Finish ends the chain and supplies the returned string, so it has to stay last.
std::string EquipAttributes::ToString() const {
    return RecordText().Field("id", _id).Field("isInt", _isInt).Field("name", _name).Finish();
}

}  // namespace QuarnConfig
