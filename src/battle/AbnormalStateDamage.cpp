/*
 * Scales the damage by a skill argument when the hit unit is in the set state.
 */
#include "battle/AbnormalStateDamage.h"

#include <cmath>

#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

void AbnormalStateDamage::OnDamage(SkillData* data, IUnit* damaged, int32_t& damage) {
    if (data == nullptr || damaged == nullptr || damaged->BuffGroup() == nullptr) return;
    if (!damaged->BuffGroup()->IsAbnormalState(stateType)) return;
    // Rounds down: argument 1.5 and damage 7 give 10.5, so 10.
    damage = static_cast<int32_t>(std::floor(data->GetArg() * static_cast<float>(damage)));
}

void AbnormalStateDamage::Fields(BehaviourReader& reader) { reader.Field("stateType", stateType); }

void AbnormalStateDamage::Reads(SkillReads& reads) const {
    // State values are buff ids, so Burn goes in as 12001.
    reads.BuffId(static_cast<int32_t>(stateType));
    reads.Sometimes();
}
