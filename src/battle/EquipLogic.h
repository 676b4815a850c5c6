// The equipment rule table: equipment id (the CfgEquip row's id) -> its trigger rule records, in
// order. Built at the first call and never changed; ids without rules are absent.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/TriggerLogic.h"

class EquipLogic {
public:
    using Table = std::unordered_map<int32_t, std::vector<TriggerLogic>>;
    static const Table& Config();
};
