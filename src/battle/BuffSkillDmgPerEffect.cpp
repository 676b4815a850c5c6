/*
 * Keeps an additive bonus for one skill quality: enter adds per and remove adds its negative, so
 * 15 is cancelled by -15 as long as both fields stay unchanged in between.
 */
#include "battle/BuffSkillDmgPerEffect.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void SkillDmgPerEffect::OnEnter(Battlefield*, IUnit* unit, BuffData*) {
    if (unit != nullptr) unit->AddSkillDmgPer(quality, static_cast<float>(per));
}

void SkillDmgPerEffect::OnRemove(Battlefield*, IUnit* unit, BuffData*) {
    if (unit != nullptr) unit->AddSkillDmgPer(quality, -static_cast<float>(per));
}

void SkillDmgPerEffect::Fields(BehaviourReader& reader) {
    reader.Field("quality", quality);
    reader.Field("per", per);
}

}  // namespace Battle::Buff
