/*
 * Builds the record from a JSON row through RowReader or from ready-made values, and writes it
 * back as text with RecordText under the same field names the row uses.
 */
#include "config/State.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

State::State(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _img(RowReader::Text(row, "img")),
      _maxLayer(RowReader::Int(row, "max_layer")) {}

State::State(std::string id, std::string img, std::int32_t maxLayer)
    : _id(std::move(id)), _img(std::move(img)), _maxLayer(maxLayer) {}

std::string State::ToString() const {
    return RecordText().Field("id", _id).Field("img", _img).Field("max_layer", _maxLayer).Finish();
}

}  // namespace QuarnConfig
