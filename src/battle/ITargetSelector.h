// How attacks choose their targets. The battlefield implements it and installs itself; another
// selector may replace it.
#pragma once

#include <vector>

#include "battle/CampType.h"

class IUnit;
struct AttackInfo;

class ITargetSelector {
public:
    virtual ~ITargetSelector() = default;

    // The unit a single-target hit on that camp lands on, or null when the camp is empty.
    virtual IUnit* GetDamageTarget(CampType camp) = 0;
    // The targets of an attack record; empty when there are none.
    virtual std::vector<IUnit*> GetAttackTargets(const AttackInfo& record) = 0;
};
