// The buff effect "Buff.PropertyBindEffect": binds the carrier's propertyId to count x value, where
// count is the number of units of the carrier's enemy camp (countMode 2), of those under an
// abnormal state (countMode 1), or 0 (any other mode).
//
// - OnEnter remembers the carrier and starts a per-frame timer on the battle timer list; every
//   frame it brings the property to count x value by adding the difference, and currentInterval
//   holds what the effect has applied so far. The timer reaches the effect only while its buff
//   lives and is not removed.
// - Reset (also OnRemove, and so a toggle to false) takes back whatever currentInterval holds, of
//   either sign, and always removes the per-frame timer: no timer and no change outlive the
//   effect, and a re-enter starts the one timer again.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/IBuffReset.h"
#include "battle/PropertyId.h"

namespace Battle::Buff {

class PropertyBindEffect : public BehaviourKind<PropertyBindEffect, IBuffEffect, IBuffReset> {
public:
    PropertyId propertyId{};
    float value = 0.0f;
    int32_t countMode = 0;

    // Run-time state, copied with the clone as it stands: a prototype never runs.
    IUnit* user = nullptr;
    float currentInterval = 0.0f;
    uint32_t timerId = 0;

    void OnTrigger(Battlefield*, IUnit*, BuffData*) override {}
    void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnRemove(Battlefield*, IUnit*, BuffData*) override { Reset(); }
    void Reset() override;
    void Fields(BehaviourReader& reader) override;

    // The live count the property follows.
    int32_t GetCurrentCount() const;

private:
    void Update();

    Battlefield* _timerBattle = nullptr;
};

}  // namespace Battle::Buff
