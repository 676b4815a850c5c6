/*
 * Moves a state from a killed unit to another by noting its numbers, removing it and adding it
 * anew.
 */
#include "battle/TransformAbnormalState.h"

#include "battle/BattleClock.h"
#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/SkillReads.h"

void TransformAbnormalState::OnKill(IUnit*, IUnit* dead, SkillData*) {
    if (dead == nullptr || dead->Battle() == nullptr || dead->BuffGroup() == nullptr) return;
    BuffGroup* group = dead->BuffGroup();
    BuffData* state = group->Get(static_cast<int32_t>(stateType));
    if (state == nullptr) return;
    // The numbers are taken before Remove, after which state is not used any more.
    const int32_t layers = state->Layer();
    const bool timed = state->Duration() > 0.0f;
    // A state created at 10 with a duration of 5 has 3 left at 12. Without a time limit the result
    // means nothing, so timed decides whether it is used.
    const float left = state->CreateGameTime() + state->Duration() - BattleClock::Now();
    group->Remove(state);
    // A timed state whose time ran out would become one without a time limit.
    if (timed && left <= 0.0f) return;
    Battlefield* battle = dead->Battle();
    IUnit* next = battle->GetDamageTarget(dead->Camp());
    if (next != nullptr) battle->AddAbnormalState(stateType, next, timed ? left : 0.0f, layers);
}

void TransformAbnormalState::Fields(BehaviourReader& reader) {
    reader.Field("stateType", stateType);
}

void TransformAbnormalState::Reads(SkillReads& reads) const {
    reads.BuffId(static_cast<int32_t>(stateType));
}
