/*
 * Builds a card from a JSON row or from ready values, and prints it under the row's own keys. The
 * nested display record and the loot entries are held by value, so a card owns everything it
 * refers to.
 */
#include "config/Card.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Skill, weapon and loot are read independently; nothing here requires just one of them to be
// filled.
Card::Card(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _rare(RowReader::Int(row, "rare")),
      _hasStar(RowReader::Bool(row, "has_star")),
      _uiInfo(RowReader::Record<UIInfo>(row, "ui_info")),
      _price(RowReader::Int(row, "price")),
      _slotPoint(RowReader::Int(row, "slot_point")),
      _skill(RowReader::TextList(row, "skill")),
      _weapon(RowReader::Text(row, "weapon")),
      _lootBless(RowReader::RecordList<LootItem>(row, "loot_bless")) {}

// The arguments are the constructor's own copies, so moving from them leaves a caller's named
// variables untouched.
Card::Card(std::string id, std::int32_t rare, bool hasStar, UIInfo uiInfo, std::int32_t price,
           std::int32_t slotPoint, std::vector<std::string> skill, std::string weapon,
           std::vector<LootItem> lootBless)
    : _id(std::move(id)),
      _rare(rare),
      _hasStar(hasStar),
      _uiInfo(std::move(uiInfo)),
      _price(price),
      _slotPoint(slotPoint),
      _skill(std::move(skill)),
      _weapon(std::move(weapon)),
      _lootBless(std::move(lootBless)) {}

std::string Card::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("rare", _rare)
        .Field("has_star", _hasStar)
        .Field("ui_info", _uiInfo)
        .Field("price", _price)
        .Field("slot_point", _slotPoint)
        .Field("skill", _skill)
        .Field("weapon", _weapon)
        .Field("loot_bless", _lootBless)
        .Finish();
}

}  // namespace QuarnConfig
