/*
 * Loads an enemy wave template from a JSON row, or assembles one from ready values, and prints it
 * as text. Scalars are read one by one, while the loot comes as a list of BattleLootItem records
 * nested in the same row.
 */
#include "config/GenerateMonster.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Keys are spelled as in the data, where the three multipliers and `LootItems` start with a
// capital and the other keys don't. The members start in lower case, so a key can't be derived
// from its member name.
GenerateMonster::GenerateMonster(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _type(RowReader::Int(row, "type")),
      _weight(RowReader::Int(row, "weight")),
      _hpMultiply(RowReader::Float(row, "HpMultiply")),
      _attackMultiply(RowReader::Float(row, "AttackMultiply")),
      _attackSpeedMultiply(RowReader::Float(row, "AttackSpeedMultiply")),
      _meleeNumber(RowReader::Int(row, "meleeNumber")),
      _remotelyNumber(RowReader::Int(row, "remotelyNumber")),
      _lootItems(RowReader::RecordList<BattleLootItem>(row, "LootItems")) {}

// The three factors are neighbouring floats, in the order health, attack, attack speed; a swap
// would compile and quietly change the wave's strength.
GenerateMonster::GenerateMonster(std::string id, std::int32_t type, std::int32_t weight,
                                 float hpMultiply, float attackMultiply, float attackSpeedMultiply,
                                 std::int32_t meleeNumber, std::int32_t remotelyNumber,
                                 std::vector<BattleLootItem> lootItems)
    : _id(std::move(id)),
      _type(type),
      _weight(weight),
      _hpMultiply(hpMultiply),
      _attackMultiply(attackMultiply),
      _attackSpeedMultiply(attackSpeedMultiply),
      _meleeNumber(meleeNumber),
      _remotelyNumber(remotelyNumber),
      _lootItems(std::move(lootItems)) {}

std::string GenerateMonster::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("type", _type)
        .Field("weight", _weight)
        .Field("HpMultiply", _hpMultiply)
        .Field("AttackMultiply", _attackMultiply)
        .Field("AttackSpeedMultiply", _attackSpeedMultiply)
        .Field("meleeNumber", _meleeNumber)
        .Field("remotelyNumber", _remotelyNumber)
        .Field("LootItems", _lootItems)
        .Finish();
}

}  // namespace QuarnConfig
