/*
 * Deep-copies a skill's behaviour and hands its members by name to a BehaviourReader. Assignment
 * goes through the copy constructor, so both ways of copying clone effects and hooks alike.
 */
#include "battle/SkillConfigLogic.h"

#include "battle/BehaviourReader.h"

SkillConfigLogic::SkillConfigLogic(const SkillConfigLogic& other)
    : targetType(other.targetType),
      targetFilter(other.targetFilter),
      targetCount(other.targetCount),
      killer(CloneOf(other.killer.get())),
      damager(CloneOf(other.damager.get())),
      onUsed(CloneOf(other.onUsed.get())),
      Filter(CloneOf(other.Filter.get())) {
    effects.reserve(other.effects.size());
    // Cloned in list order, which must hold because the effects of a skill take their arguments
    // one after another from one cursor.
    for (const std::shared_ptr<ISkillEffect>& effect : other.effects) {
        effects.push_back(CloneOf(effect.get()));
    }
}

SkillConfigLogic& SkillConfigLogic::operator=(const SkillConfigLogic& other) {
    // The temporary is cloned in full before the move replaces this object's effects and hooks.
    if (this != &other) *this = SkillConfigLogic(other);
    return *this;
}

void SkillConfigLogic::Fields(BehaviourReader& reader) {
    reader.Field("targetType", targetType);
    reader.Field("targetFilter", targetFilter);
    reader.Field("targetCount", targetCount);
    reader.Field("effects", effects);
    reader.Field("killer", killer);
    reader.Field("damager", damager);
    reader.Field("onUsed", onUsed);
    reader.Field("Filter", Filter);
}
