// The one table from an attribute type (EquipAttributesType 1 to 30) to the field of a role
// record it changes. Add adds the value to that field and Remove subtracts it; the int fields
// (HpMax, MpMax, Attack, Lucky) change by floor(value). An unknown type changes nothing.
#pragma once

#include <cstdint>

#include "data/Role.h"

class RoleAttributeTable {
public:
    static void Add(Server::Role& role, std::int32_t type, float value);
    static void Remove(Server::Role& role, std::int32_t type, float value);
    static bool IsKnown(std::int32_t type);

private:
    // sign is +1 or -1, applied after the floor, so Remove undoes Add exactly.
    static void Change(Server::Role& role, std::int32_t type, float value, int sign);
};
