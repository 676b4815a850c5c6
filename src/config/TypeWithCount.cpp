/*
 * Reads the three fields from a JSON row through RowReader or takes them ready-made, and prints
 * them with RecordText under their JSON names.
 */
#include "config/TypeWithCount.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// target_state is kept as text; nothing here matches it to a filter.
TypeWithCount::TypeWithCount(const JsonNode& row)
    : _target(RowReader::Int(row, "target")),
      _targetState(RowReader::Text(row, "target_state")),
      _count(RowReader::Int(row, "count")) {}

TypeWithCount::TypeWithCount(std::int32_t target, std::string targetState, std::int32_t count)
    : _target(target), _targetState(std::move(targetState)), _count(count) {}

std::string TypeWithCount::ToString() const {
    return RecordText()
        .Field("target", _target)
        .Field("target_state", _targetState)
        .Field("count", _count)
        .Finish();
}

}  // namespace QuarnConfig
