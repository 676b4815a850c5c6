// The rules installed for one equipped item on one unit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/TriggerInfo.h"

class IUnit;

struct EquipEffectObj {
    int32_t id = 0;
    IUnit* user = nullptr;
    std::vector<std::shared_ptr<TriggerInfo>> triggers;
};
