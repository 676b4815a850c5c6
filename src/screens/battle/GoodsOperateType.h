// What taking a reward of the reward dialog does; the dialog works it out at each opening.
#pragma once

#include <cstdint>

enum class GoodsOperateType : int32_t {
    ReplaceEquip = 0,
    WearEquip = 1,
    ReplaceSkill = 2,
    WearSkill = 3,
    UpgradeSkill = 4,
    Bless = 5,
};
