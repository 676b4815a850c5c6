/*
 * Builds a float range from a JSON row through RowReader or from two given bounds, and prints it
 * through RecordText.
 */
#include "config/RNDFloat.h"

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

RNDFloat::RNDFloat(const JsonNode& row)
    : _min(RowReader::Float(row, "min")), _max(RowReader::Float(row, "max")) {}

RNDFloat::RNDFloat(float min, float max) : _min(min), _max(max) {}

std::string RNDFloat::ToString() const {
    return RecordText().Field("min", _min).Field("max", _max).Finish();
}

}  // namespace QuarnConfig
