/*
 * Puts a configured state on a skill's target through the battlefield, with the time limit chosen
 * between none and a skill argument. Reads declares the same choice, so both must change together.
 */
#include "battle/SkillAbnormalStateEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void AbnormalStateEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || data == nullptr) return;
    // Any positive time acts alike: 1 and 500 both pass 0 and leave the argument cursor unmoved.
    const float duration = time > 0 ? 0.0f : data->GetArg();
    releaser->Battle()->AddAbnormalState(type, target, duration, layer);
}

void AbnormalStateEffect::Fields(BehaviourReader& reader) {
    reader.Field("type", type);
    reader.Field("time", time);
    reader.Field("layer", layer);
}

void AbnormalStateEffect::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(type));
    if (time <= 0) reads.Always();
}

}  // namespace Battle::Skill::Effect
