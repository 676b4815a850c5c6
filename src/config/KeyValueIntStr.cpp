/*
 * Pairs an integer key with a value that stays text: {"key": 1, "value": "20"} keeps "20" as
 * characters, and no code here turns it into a number.
 */
#include "config/KeyValueIntStr.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

KeyValueIntStr::KeyValueIntStr(const JsonNode& row)
    : _key(RowReader::Int(row, "key")), _value(RowReader::Text(row, "value")) {}

KeyValueIntStr::KeyValueIntStr(std::int32_t key, std::string value)
    : _key(key), _value(std::move(value)) {}

std::string KeyValueIntStr::ToString() const {
    return RecordText().Field("key", _key).Field("value", _value).Finish();
}

}  // namespace QuarnConfig
