// The use hook "Hook.AbnormalStateReBloodSkillUsed": n = the entries of the release's targets whose
// unit is under stateType (repeats counted); when n is above 0 the user heals by (next argument x
// n) per cent of its HP_MAX.
#pragma once

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/ISkillUsed.h"

class AbnormalStateReBloodSkillUsed
    : public BehaviourKind<AbnormalStateReBloodSkillUsed, ISkillUsed> {
public:
    AbnormalStateType stateType{};

    void OnUsed(ISkillReleaser* releaser) override;
    void Fields(BehaviourReader& reader) override;
    void Reads(SkillReads& reads) const override;
};
