// Random equipment records: RandomEquip(quality) picks uniformly among the CfgEquip records of
// that rarity, in table order; none, with a warning, when no record matches.
#pragma once

#include <cstdint>

struct CfgEquip;

class EquipInterface {
public:
    static const CfgEquip* RandomEquip(std::int32_t quality);
};
