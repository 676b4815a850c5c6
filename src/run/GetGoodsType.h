// The kinds of rewards and of battle-shop products. The reward dialog shows only the first three;
// the battle shop applies the other six itself and never opens the dialog with them. The values
// are stored in the shop table, so they never change.
#pragma once

#include <cstdint>

enum class GetGoodsType : int32_t {
    Skill = 0,
    Bless = 1,
    Equip = 2,
    Card = 3,
    CardPackage = 4,
    GetHp = 5,
    GetPulse = 6,
    GetGold = 7,
    UseSkill = 8,
};
