/*
 * Reads the stat ranges of a hero race from a JSON row and prints them again. Each stat is a
 * nested RNDFloat record under its own key, so the row constructor delegates to RowReader::Record
 * for everything but the id.
 */
#include "config/GenerateRole.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

GenerateRole::GenerateRole(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _hp(RowReader::Record<RNDFloat>(row, "hp")),
      _attack(RowReader::Record<RNDFloat>(row, "attack")),
      _attackSpeed(RowReader::Record<RNDFloat>(row, "attack_speed")),
      _defence(RowReader::Record<RNDFloat>(row, "defence")),
      _crit(RowReader::Record<RNDFloat>(row, "crit")),
      _critDamage(RowReader::Record<RNDFloat>(row, "crit_damage")) {}

// Six arguments of one type follow the id, so only their order tells the stats apart; it matches
// the order of the members.
GenerateRole::GenerateRole(std::string id, RNDFloat hp, RNDFloat attack, RNDFloat attackSpeed,
                           RNDFloat defence, RNDFloat crit, RNDFloat critDamage)
    : _id(std::move(id)),
      _hp(std::move(hp)),
      _attack(std::move(attack)),
      _attackSpeed(std::move(attackSpeed)),
      _defence(std::move(defence)),
      _crit(std::move(crit)),
      _critDamage(std::move(critDamage)) {}

std::string GenerateRole::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("hp", _hp)
        .Field("attack", _attack)
        .Field("attack_speed", _attackSpeed)
        .Field("defence", _defence)
        .Field("crit", _crit)
        .Field("crit_damage", _critDamage)
        .Finish();
}

}  // namespace QuarnConfig
