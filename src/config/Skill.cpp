/*
 * Carries a skill between its JSON row, its members and its debug text. The row constructor reads
 * plain fields through RowReader and lets each trigger and effect object build its own record;
 * ToString walks the same fields under the same keys.
 */
#include "config/Skill.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Every key must be present, even for a skill that is not passive. The two flags differ in kind:
// is_passive takes a number and refuses true, while use_point takes true or false and refuses 1. A
// passive_lifetime of 7.9 reads 7, but cooldown keeps its fraction. Effects stay in array order,
// which their numbering depends on.
Skill::Skill(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _groupSkill(RowReader::TextList(row, "group_skill")),
      _des(RowReader::Text(row, "des")),
      _isPassive(RowReader::Int(row, "is_passive")),
      _cooldown(RowReader::Float(row, "cooldown")),
      _passiveLifetime(RowReader::Int(row, "passive_lifetime")),
      _passiveLifecount(RowReader::Int(row, "passive_lifecount")),
      _rare(RowReader::Int(row, "rare")),
      _usePoint(RowReader::Bool(row, "use_point")),
      _slotPoint(RowReader::Int(row, "slot_point")),
      _slotWeight(RowReader::Int(row, "slot_weight")),
      _trigger(RowReader::RecordList<SkillTrigger>(row, "trigger")),
      _effect(RowReader::RecordList<SkillEffect>(row, "effect")) {}

// Strings and lists are taken by value and moved in, so a caller that passes temporaries avoids
// copying them.
Skill::Skill(std::string id, std::vector<std::string> groupSkill, std::string des,
             std::int32_t isPassive, float cooldown, std::int32_t passiveLifetime,
             std::int32_t passiveLifecount, std::int32_t rare, bool usePoint,
             std::int32_t slotPoint, std::int32_t slotWeight, std::vector<SkillTrigger> trigger,
             std::vector<SkillEffect> effect)
    : _id(std::move(id)),
      _groupSkill(std::move(groupSkill)),
      _des(std::move(des)),
      _isPassive(isPassive),
      _cooldown(cooldown),
      _passiveLifetime(passiveLifetime),
      _passiveLifecount(passiveLifecount),
      _rare(rare),
      _usePoint(usePoint),
      _slotPoint(slotPoint),
      _slotWeight(slotWeight),
      _trigger(std::move(trigger)),
      _effect(std::move(effect)) {}

// Here is_passive prints as a number, use_point as True or False.
std::string Skill::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("group_skill", _groupSkill)
        .Field("des", _des)
        .Field("is_passive", _isPassive)
        .Field("cooldown", _cooldown)
        .Field("passive_lifetime", _passiveLifetime)
        .Field("passive_lifecount", _passiveLifecount)
        .Field("rare", _rare)
        .Field("use_point", _usePoint)
        .Field("slot_point", _slotPoint)
        .Field("slot_weight", _slotWeight)
        .Field("trigger", _trigger)
        .Field("effect", _effect)
        .Finish();
}

}  // namespace QuarnConfig
