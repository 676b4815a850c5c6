/*
 * Fills the record either from a JSON row, field by field through RowReader, or from values the
 * caller already has, and prints it with RecordText under the JSON names.
 */
#include "config/Store.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Members initialise in declaration order, so id is read first and isHp last.
Store::Store(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _name(RowReader::Text(row, "name")),
      _price(RowReader::Int(row, "price")),
      _recover(RowReader::Float(row, "recover")),
      _isHp(RowReader::Bool(row, "isHp")) {}

Store::Store(std::int32_t id, std::string name, std::int32_t price, float recover, bool isHp)
    : _id(id), _name(std::move(name)), _price(price), _recover(recover), _isHp(isHp) {}

std::string Store::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("name", _name)
        .Field("price", _price)
        .Field("recover", _recover)
        .Field("isHp", _isHp)
        .Finish();
}

}  // namespace QuarnConfig
