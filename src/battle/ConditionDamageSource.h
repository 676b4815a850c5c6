// The condition "Condition.DamageSource": there is a current damage record (one with a damaged
// unit) and its source is `source`; for Skill with a skillQuality other than -1, moreover the
// battlefield's last released slot skill has that quality. Not to be confused with the enumeration
// DamageSource it reads.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/DamageSource.h"
#include "battle/ICondition.h"

namespace Battle::Conditions {

class DamageSource : public BehaviourKind<DamageSource, ICondition> {
public:
    ::DamageSource source = ::DamageSource::Attack;
    int32_t skillQuality = -1;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Conditions
