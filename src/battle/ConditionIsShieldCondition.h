// The condition "Condition.IsShieldCondition": the carrier's shield is up (IUnit::IsShield).
#pragma once

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Conditions {

class IsShieldCondition : public BehaviourKind<IsShieldCondition, ICondition> {
public:
    bool GetResult(Battlefield* battle, IUnit* unit) override;
};

}  // namespace Battle::Conditions
