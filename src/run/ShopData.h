// One offer of the older store (BattleSystem's StoreSkillList, StoreEquipList, StoreDrugList).
// Nothing in the game fills those lists; the record keeps their shape.
#pragma once

#include <cstdint>
#include <string>

#include "run/StoreType.h"

struct ShopData {
    std::int32_t Id = 0;
    std::string Name;
    // The rarity; 4 for potions.
    std::int32_t BoxId = 0;
    std::int32_t Quality = 0;
    std::int32_t Price = 0;
    // The icon's path
    std::string Path;
    std::string Describe;
    std::string Story;
    StoreType Type = StoreType::Skill;
};
