/*
 * Matches units by exact role type; a null unit gives false before its type is read.
 */
#include "battle/UnitFilter.h"

#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

bool UnitFilter::IsFilter(IUnit* unit) {
    return unit != nullptr && unit->MonsterRoleType() == monsterRoleType;
}

void UnitFilter::Fields(BehaviourReader& reader) {
    reader.Field("monsterRoleType", monsterRoleType);
}
