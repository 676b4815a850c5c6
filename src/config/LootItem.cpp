/*
 * Adds a text id to the weight that WeightItem holds.
 */
#include "config/LootItem.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The base takes its part from the same row first, so weight and id belong to one JSON object.
LootItem::LootItem(const JsonNode& row) : WeightItem(row), _id(RowReader::Text(row, "id")) {}

LootItem::LootItem(std::int32_t weight, std::string id) : WeightItem(weight), _id(std::move(id)) {}

std::string LootItem::ToString() const {
    return RecordText().Field("weight", weight()).Field("id", _id).Finish();
}

}  // namespace QuarnConfig
