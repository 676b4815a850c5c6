// The poses of the paper doll (UIRoleDressUp): each value names one state of the doll's animator,
// spelt exactly like the value ("Idle", "AttackSword", ...).
#pragma once

enum class RolePlayAnimationName {
    Idle = 0,
    Run = 1,
    AttackNone = 2,
    AttackSword = 3,
    AttackBow = 4,
    AttackMagic = 5,
    AttackAxe = 6,
    Death = 7
};

// The state's name; "" for a value outside the list.
const char* RolePlayAnimationNameText(RolePlayAnimationName name);
