/*
 * Builds a monster skill from the id and name of a JSON row or from ready values, and prints both
 * under those keys.
 */
#include "config/MonsterSkill.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

MonsterSkill::MonsterSkill(const JsonNode& row)
    : _id(RowReader::Int(row, "id")), _name(RowReader::Text(row, "name")) {}

MonsterSkill::MonsterSkill(std::int32_t id, std::string name) : _id(id), _name(std::move(name)) {}

std::string MonsterSkill::ToString() const {
    return RecordText().Field("id", _id).Field("name", _name).Finish();
}

}  // namespace QuarnConfig
