// The buff effect "Buff.AddAbnormalEffect": at each trigger, state `type` for `time` seconds and no
// layers goes to every unit of the carrier's enemy camp (mode 1) or to the source unit of the
// current damage record (mode 2, nothing when the record has none); any other mode gives nothing.
// Its Reset does nothing.
#pragma once

#include <cstdint>

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/IBuffReset.h"

namespace Battle::Buff {

class AddAbnormalEffect : public BehaviourKind<AddAbnormalEffect, IBuffEffect, IBuffReset> {
public:
    AbnormalStateType type{};
    float time = 0.0f;
    int32_t mode = 1;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Reset() override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
