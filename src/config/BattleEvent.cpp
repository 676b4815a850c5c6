/*
 * Builds an event record from a JSON row or from ready values, and prints it under the same keys
 * the row uses.
 */
#include "config/BattleEvent.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

BattleEvent::BattleEvent(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _name(RowReader::Text(row, "name")),
      _des(RowReader::Text(row, "des")),
      _options(RowReader::IntList(row, "options")) {}

// Taken by value and moved, so a caller passing temporaries avoids copying the strings and the
// list.
BattleEvent::BattleEvent(std::int32_t id, std::string name, std::string des,
                         std::vector<std::int32_t> options)
    : _id(id), _name(std::move(name)), _des(std::move(des)), _options(std::move(options)) {}

std::string BattleEvent::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("name", _name)
        .Field("des", _des)
        .Field("options", _options)
        .Finish();
}

}  // namespace QuarnConfig
