// The four equipment parts. A part's value indexes a role's EquipPartRank and EquipPartRandom
// and names one of its four equipment fields.
#pragma once

enum class EquipPartType { Weapons = 0, Head = 1, Clothing = 2, Back = 3 };
