/*
 * Copies a monster row into typed fields and prints them in the same order under the same keys.
 * The numbers stay raw: raceType is kept as an integer, and a skill id of 0 is stored like any
 * other.
 */
#include "config/Monster.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

Monster::Monster(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _name(RowReader::Text(row, "name")),
      _melee(RowReader::Int(row, "melee")),
      _raceType(RowReader::Int(row, "raceType")),
      _raceSkillId(RowReader::Int(row, "raceSkillId")),
      _skillId(RowReader::Int(row, "skillId")),
      _size(RowReader::Int(row, "size")) {}

// Five integers follow one another, so a swap such as raceSkillId with skillId compiles without
// complaint; keep to the order of the declaration.
Monster::Monster(std::string id, std::string name, std::int32_t melee, std::int32_t raceType,
                 std::int32_t raceSkillId, std::int32_t skillId, std::int32_t size)
    : _id(std::move(id)),
      _name(std::move(name)),
      _melee(melee),
      _raceType(raceType),
      _raceSkillId(raceSkillId),
      _skillId(skillId),
      _size(size) {}

std::string Monster::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("name", _name)
        .Field("melee", _melee)
        .Field("raceType", _raceType)
        .Field("raceSkillId", _raceSkillId)
        .Field("skillId", _skillId)
        .Field("size", _size)
        .Finish();
}

}  // namespace QuarnConfig
