// The skill effect "Skill.AddBuffEffect": with a chance of per in ten thousand, gives the target
// the state stateType for duration seconds; on a failed chance nothing happens and no argument is
// read. The layers follow overlapStrategy:
// - 2: the next argument (truncated) plus the skill's level;
// - 1: the next argument a; the user deals floor(a % of its ATTACK) to the target as buff damage,
//   and the state gets no layers;
// - 3: one layer; any other value: none.
// With isReset the target's buff of that id is removed first, so the state starts afresh.
#pragma once

#include <cstdint>

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISkillEffect.h"

namespace Battle::Skill::Effect {

class AddBuffEffect : public BehaviourKind<AddBuffEffect, ISkillEffect> {
public:
    int32_t per = 0;
    AbnormalStateType stateType{};
    float duration = 0.0f;
    int32_t overlapStrategy = 0;
    bool isReset = false;

    void OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};

}  // namespace Battle::Skill::Effect
