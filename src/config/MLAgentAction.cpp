/*
 * Reads an action table with its nested list of keyed texts; the row's keys are in snake case, so
 * table_name lands in _tableName.
 */
#include "config/MLAgentAction.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

MLAgentAction::MLAgentAction(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _tableName(RowReader::Text(row, "table_name")),
      _actionValues(RowReader::RecordList<KeyValueIntStr>(row, "action_values")) {}

// List order carries meaning: readers pick a value by position, so the vector must include the
// entry at position 0 that is never taken.
MLAgentAction::MLAgentAction(std::string id, std::string tableName,
                             std::vector<KeyValueIntStr> actionValues)
    : _id(std::move(id)),
      _tableName(std::move(tableName)),
      _actionValues(std::move(actionValues)) {}

std::string MLAgentAction::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("table_name", _tableName)
        .Field("action_values", _actionValues)
        .Finish();
}

}  // namespace QuarnConfig
