// The kill hook "Hook.TransformAbnormalState": when the dead unit carries stateType, the state
// leaves it (its remove effects run) and goes to the first unit of the dead unit's camp, which may
// be the dead unit itself (then nothing takes it). The new carrier gets the state's layers and what
// was left of its duration (none left: nothing moves; no time limit: none on the new unit either).
#pragma once

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISKillKiller.h"

class TransformAbnormalState : public BehaviourKind<TransformAbnormalState, ISKillKiller> {
public:
    AbnormalStateType stateType{};

    void OnKill(IUnit* killer, IUnit* dead, SkillData* data) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};
