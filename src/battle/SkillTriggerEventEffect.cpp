/*
 * Passes the configured event on to the battlefield; only the releaser and its battle are checked,
 * so a null target reaches OnTriggerEvent as it is.
 */
#include "battle/SkillTriggerEventEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"

namespace Battle::Skill::Effect {

void TriggerEventEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData*) {
    if (releaser == nullptr || releaser->Battle() == nullptr)
        return;
    releaser->Battle()->OnTriggerEvent(type, target);
}

void TriggerEventEffect::Fields(BehaviourReader& reader) {
    reader.Field("type", type);
}

}  // namespace Battle::Skill::Effect
