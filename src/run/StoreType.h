// The kinds of goods: the bag's pages and the older store's offers. A good's kind is the listType
// of its CfgGift record.
#pragma once

#include <cstdint>

enum class StoreType : std::int32_t { Skill = 0, Equip = 1, Drug = 2 };
