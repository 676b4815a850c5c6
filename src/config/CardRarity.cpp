/*
 * Builds a card rarity record from a JSON row or from ready values, and renders it as text under
 * the same two keys it is read by.
 */
#include "config/CardRarity.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

CardRarity::CardRarity(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _slotPoint(RowReader::Record<PointWeight>(row, "slot_point")) {}

CardRarity::CardRarity(std::int32_t id, PointWeight slotPoint)
    : _id(id), _slotPoint(std::move(slotPoint)) {}

std::string CardRarity::ToString() const {
    return RecordText().Field("id", _id).Field("slot_point", _slotPoint).Finish();
}

}  // namespace QuarnConfig
