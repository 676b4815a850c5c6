/*
 * Passes on the carrier's own shield state; a null unit answers false.
 */
#include "battle/ConditionIsShieldCondition.h"

#include "battle/IUnit.h"

namespace Battle::Conditions {

bool IsShieldCondition::GetResult(Battlefield*, IUnit* unit) {
    return unit != nullptr && unit->IsShield();
}

}  // namespace Battle::Conditions
