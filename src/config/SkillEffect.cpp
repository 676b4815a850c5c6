/*
 * Reads one skill effect from a JSON row, including the nested search_target record, or takes it
 * from ready values, and prints it. A failure inside search_target is rethrown with that key added
 * to its path.
 */
#include "config/SkillEffect.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Both value and state_count are text even when they hold a number: "3" is accepted, a bare 3 is
// refused. An effect without a state still needs both state keys; empty strings satisfy them. A
// max_layer of 2.9 reads 2.
SkillEffect::SkillEffect(const JsonNode& row)
    : _type(RowReader::Text(row, "type")),
      _searchTarget(RowReader::Record<TypeWithCount>(row, "search_target")),
      _value(RowReader::Text(row, "value")),
      _lifeTime(RowReader::Float(row, "life_time")),
      _timeStackable(RowReader::Bool(row, "time_stackable")),
      _resetTimeOnAdd(RowReader::Bool(row, "reset_time_on_add")),
      _stateId(RowReader::Text(row, "state_id")),
      _stateCount(RowReader::Text(row, "state_count")),
      _maxLayer(RowReader::Int(row, "max_layer")) {}

SkillEffect::SkillEffect(std::string type, TypeWithCount searchTarget, std::string value,
                         float lifeTime, bool timeStackable, bool resetTimeOnAdd,
                         std::string stateId, std::string stateCount, std::int32_t maxLayer)
    : _type(std::move(type)),
      _searchTarget(std::move(searchTarget)),
      _value(std::move(value)),
      _lifeTime(lifeTime),
      _timeStackable(timeStackable),
      _resetTimeOnAdd(resetTimeOnAdd),
      _stateId(std::move(stateId)),
      _stateCount(std::move(stateCount)),
      _maxLayer(maxLayer) {}

std::string SkillEffect::ToString() const {
    return RecordText()
        .Field("type", _type)
        .Field("search_target", _searchTarget)
        .Field("value", _value)
        .Field("life_time", _lifeTime)
        .Field("time_stackable", _timeStackable)
        .Field("reset_time_on_add", _resetTimeOnAdd)
        .Field("state_id", _stateId)
        .Field("state_count", _stateCount)
        .Field("max_layer", _maxLayer)
        .Finish();
}

}  // namespace QuarnConfig
