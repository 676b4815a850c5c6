/*
 * Builds one drop entry from a JSON row or from ready values, and prints it.
 */
#include "config/BattleLootItem.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The rate is stored as read, without clamping: 30 wins on rolls 0 to 29, and 100 always wins.
BattleLootItem::BattleLootItem(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _rate(RowReader::Int(row, "rate")),
      _count(RowReader::Int(row, "count")) {}

BattleLootItem::BattleLootItem(std::string id, std::int32_t rate, std::int32_t count)
    : _id(std::move(id)), _rate(rate), _count(count) {}

std::string BattleLootItem::ToString() const {
    return RecordText().Field("id", _id).Field("rate", _rate).Field("count", _count).Finish();
}

}  // namespace QuarnConfig
