/*
 * Holds three float factors for an elite row and prints them back. No scaling happens here; the
 * factors are only stored. The id key is lower case while the factor keys start with capitals, and
 * reading and printing must both keep that spelling.
 */
#include "config/MonsterEliteUp.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

MonsterEliteUp::MonsterEliteUp(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _hpMultiply(RowReader::Float(row, "HpMultiply")),
      _attackMultiply(RowReader::Float(row, "AttackMultiply")),
      _attackSpeedMultiply(RowReader::Float(row, "AttackSpeedMultiply")) {}

// All three factors are floats, so only their order tells health, attack and attack speed apart.
MonsterEliteUp::MonsterEliteUp(std::string id, float hpMultiply, float attackMultiply,
                               float attackSpeedMultiply)
    : _id(std::move(id)),
      _hpMultiply(hpMultiply),
      _attackMultiply(attackMultiply),
      _attackSpeedMultiply(attackSpeedMultiply) {}

std::string MonsterEliteUp::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("HpMultiply", _hpMultiply)
        .Field("AttackMultiply", _attackMultiply)
        .Field("AttackSpeedMultiply", _attackSpeedMultiply)
        .Finish();
}

}  // namespace QuarnConfig
