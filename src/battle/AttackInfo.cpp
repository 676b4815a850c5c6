/*
 * Puts the shared attack record back to a plain attack's start values.
 */
#include "battle/AttackInfo.h"

void AttackInfo::Reset() {
    attackDamageType = AttackDamageType::Single;
    targetType = SelectTargetType::Enemy;
    attackCount = 1;
    dmgPer = 100;
    attacker = nullptr;
    isFrozen = false;
}
