// The one table from an attribute type (EquipAttributesType 1 to 30) to the field of a role
// record it changes. Add adds the value to that field and Remove subtracts it; the int fields
// (HpMax, MpMax, Attack, Lucky) change by floor(value). An unknown type changes nothing.
// FieldOf names the field a type changes, for those that must follow the record elsewhere.
#pragma once

#include <cstdint>
#include <variant>

#include "data/Role.h"

class RoleAttributeTable {
public:
    static void Add(Server::Role& role, std::int32_t type, float value);
    static void Remove(Server::Role& role, std::int32_t type, float value);
    static bool IsKnown(std::int32_t type);

    // The record field of a type; std::monostate for an unknown type.
    using Field = std::variant<std::monostate, std::int32_t Server::Role::*, float Server::Role::*>;
    static Field FieldOf(std::int32_t type);

private:
    // sign is +1 or -1, applied after the floor, so Remove undoes Add exactly.
    static void Change(Server::Role& role, std::int32_t type, float value, int sign);
};
