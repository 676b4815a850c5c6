/*
 * Reads a skill trigger from its JSON row or from ready values, and prints it.
 */
#include "config/SkillTrigger.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

SkillTrigger::SkillTrigger(const JsonNode& row)
    : _trigger(RowReader::Text(row, "trigger")),
      _rate(RowReader::Int(row, "rate")),
      _condition(RowReader::Text(row, "condition")) {}

SkillTrigger::SkillTrigger(std::string trigger, std::int32_t rate, std::string condition)
    : _trigger(std::move(trigger)), _rate(rate), _condition(std::move(condition)) {}

std::string SkillTrigger::ToString() const {
    return RecordText()
        .Field("trigger", _trigger)
        .Field("rate", _rate)
        .Field("condition", _condition)
        .Finish();
}

}  // namespace QuarnConfig
