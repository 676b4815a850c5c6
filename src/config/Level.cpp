/*
 * Turns a level row into a record and the record into readable text. The plain fields are read one
 * by one, while LootItems is a nested list whose entries become BattleLootItem records. The row's
 * keys start with capitals, and ToString repeats them unchanged.
 */
#include "config/Level.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

Level::Level(const JsonNode& row)
    : _layer(RowReader::Int(row, "Layer")),
      _hp(RowReader::Int(row, "Hp")),
      _attack(RowReader::Int(row, "Attack")),
      _attackSpeed(RowReader::Float(row, "AttackSpeed")),
      _shopId(RowReader::Text(row, "ShopId")),
      _lootGoldMin(RowReader::Int(row, "LootGoldMin")),
      _lootGoldMax(RowReader::Int(row, "LootGoldMax")),
      _lootItems(RowReader::RecordList<BattleLootItem>(row, "LootItems")) {}

// The gold bounds are stored as given, without being compared. As the upper one is not included,
// 10 and 15 stand for 10 to 14 gold.
Level::Level(std::int32_t layer, std::int32_t hp, std::int32_t attack, float attackSpeed,
             std::string shopId, std::int32_t lootGoldMin, std::int32_t lootGoldMax,
             std::vector<BattleLootItem> lootItems)
    : _layer(layer),
      _hp(hp),
      _attack(attack),
      _attackSpeed(attackSpeed),
      _shopId(std::move(shopId)),
      _lootGoldMin(lootGoldMin),
      _lootGoldMax(lootGoldMax),
      _lootItems(std::move(lootItems)) {}

std::string Level::ToString() const {
    return RecordText()
        .Field("Layer", _layer)
        .Field("Hp", _hp)
        .Field("Attack", _attack)
        .Field("AttackSpeed", _attackSpeed)
        .Field("ShopId", _shopId)
        .Field("LootGoldMin", _lootGoldMin)
        .Field("LootGoldMax", _lootGoldMax)
        .Field("LootItems", _lootItems)
        .Finish();
}

}  // namespace QuarnConfig
