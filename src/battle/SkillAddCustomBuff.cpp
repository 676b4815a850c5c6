/*
 * Builds a buff from the inline configuration, adjusts its duration if asked, and only then hands
 * it to the target's buff group.
 */
#include "battle/SkillAddCustomBuff.h"

#include "battle/BehaviourReader.h"
#include "battle/BuffData.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"

namespace Battle::Skill::Effect {

void AddCustomBuff::OnUsed(ISkillReleaser*, IUnit* target, SkillData* data) {
    if (target == nullptr || data == nullptr || target->BuffGroup() == nullptr)
        return;
    // A skill without a configuration row still gives its buff, with an empty name.
    const std::string name = data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string();
    // The buff holds its own copy of config, so the duration written below does not reach later
    // uses.
    std::shared_ptr<BuffData> buff =
        BuffData::CreateBuff(data->Id(), name, config, target, BuffSource::Skill);
    // Before the buff is entered: entering takes its duration from the configuration.
    if (isResetDurationFormSkillData)
        buff->ConfigLogic()->duration = data->GetArg();
    target->BuffGroup()->AddBuff(buff);
}

void AddCustomBuff::Fields(BehaviourReader& reader) {
    reader.Object("config", config);
    reader.Field("isResetDurationFormSkillData", isResetDurationFormSkillData);
}

// The read is unconditional once the flag is set, as the use path rolls no chance.
void AddCustomBuff::Reads(SkillReads& reads) const {
    if (isResetDurationFormSkillData)
        reads.Always();
}

}  // namespace Battle::Skill::Effect
