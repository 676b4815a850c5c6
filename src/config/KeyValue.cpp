/*
 * Reads an integer key and a float value: {"key": 5, "value": 12.5} gives 5 and 12.5, printed
 * again under the same two names.
 */
#include "config/KeyValue.h"

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

KeyValue::KeyValue(const JsonNode& row)
    : _key(RowReader::Int(row, "key")), _value(RowReader::Float(row, "value")) {}

KeyValue::KeyValue(std::int32_t key, float value) : _key(key), _value(value) {}

std::string KeyValue::ToString() const {
    return RecordText().Field("key", _key).Field("value", _value).Finish();
}

}  // namespace QuarnConfig
