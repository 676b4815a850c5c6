/*
 * Reads a pair of given names from a JSON row, or takes the two texts directly, and prints them
 * under the keys they were read from.
 */
#include "config/GenerateName.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

GenerateName::GenerateName(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _female(RowReader::Text(row, "female")),
      _male(RowReader::Text(row, "male")) {}

// The female name comes before the male one.
GenerateName::GenerateName(std::int32_t id, std::string female, std::string male)
    : _id(id), _female(std::move(female)), _male(std::move(male)) {}

std::string GenerateName::ToString() const {
    return RecordText().Field("id", _id).Field("female", _female).Field("male", _male).Finish();
}

}  // namespace QuarnConfig
