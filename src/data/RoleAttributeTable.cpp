/*
 * Maps an attribute type number to a field of Role through two constant tables of member pointers,
 * one for the int fields and one for the float fields. Add and Remove both go through Change,
 * which searches the int table, then the float table, and writes to the first match. FieldOf makes
 * the same search but returns the pointer. A new type needs a row in one table, and IsKnown tests
 * the number range without looking at the tables, so the two must be kept in step.
 */
#include "data/RoleAttributeTable.h"

#include <cmath>

#include "data/EquipAttributesType.h"

namespace {

struct FloatField {
    EquipAttributesType type;
    float Server::Role::*field;
};

struct IntField {
    EquipAttributesType type;
    std::int32_t Server::Role::*field;
};

using Role = Server::Role;
using T = EquipAttributesType;

// Hp and Mp change the maxima here; the role's current Hp and Mp stay as they are.
constexpr IntField kIntFields[] = {
    {T::Hp, &Role::HpMax},
    {T::Mp, &Role::MpMax},
    {T::Attack, &Role::Attack},
    {T::Lucky, &Role::Lucky},
};

constexpr FloatField kFloatFields[] = {
    {T::HpRecover, &Role::HpRecover},
    {T::MpRecover, &Role::MpRecover},
    {T::SkillCd, &Role::SkillCd},
    {T::ReduceRate, &Role::ReduceRate},
    {T::Cr, &Role::Cr},
    {T::CritHit, &Role::CritHit},
    {T::HpDrain, &Role::HpDrain},
    {T::AtkSpeed, &Role::AttackSpeed},
    {T::NormalAttack, &Role::NormalAttack},
    {T::SkillDamage, &Role::SkillDamage},
    {T::EliteDamage, &Role::EliteDamage},
    {T::BossDamage, &Role::BossDamage},
    {T::LuckyP, &Role::LuckyP},
    {T::ItemDropP, &Role::ItemDropP},
    {T::GetGoldP, &Role::GetGoldP},
    {T::RedDamage, &Role::RedDamage},
    {T::BlueDamage, &Role::BlueDamage},
    {T::YellowDamage, &Role::YellowDamage},
    {T::GreenDamage, &Role::GreenDamage},
    {T::PurpleDamage, &Role::PurpleDamage},
    {T::HpMaxP, &Role::HpMaxP},
    {T::MpMaxP, &Role::MpMaxP},
    {T::AttackP, &Role::AttackP},
    {T::ShopPriceP, &Role::ShopPriceP},
    {T::HpRecoverP, &Role::HpRecoverP},
    {T::MpRecoverP, &Role::MpRecoverP},
};

}  // namespace

void RoleAttributeTable::Add(Server::Role& role, std::int32_t type, float value) {
    Change(role, type, value, 1);
}

void RoleAttributeTable::Remove(Server::Role& role, std::int32_t type, float value) {
    Change(role, type, value, -1);
}

bool RoleAttributeTable::IsKnown(std::int32_t type) {
    return type >= static_cast<std::int32_t>(T::HpRecover) &&
           type <= static_cast<std::int32_t>(T::MpRecoverP);
}

RoleAttributeTable::Field RoleAttributeTable::FieldOf(std::int32_t type) {
    for (const IntField& entry : kIntFields) {
        if (static_cast<std::int32_t>(entry.type) == type)
            return entry.field;
    }
    for (const FloatField& entry : kFloatFields) {
        if (static_cast<std::int32_t>(entry.type) == type)
            return entry.field;
    }
    return std::monostate{};
}

void RoleAttributeTable::Change(Server::Role& role, std::int32_t type, float value, int sign) {
    for (const IntField& entry : kIntFields) {
        if (static_cast<std::int32_t>(entry.type) == type) {
            // The floor comes before the sign: 2.7 adds 2 and Remove takes 2 away again. Flooring
            // after the sign would turn -2.7 into -3 and leave the field one lower after each
            // pair.
            role.*entry.field += sign * static_cast<std::int32_t>(std::floor(value));
            return;
        }
    }
    for (const FloatField& entry : kFloatFields) {
        if (static_cast<std::int32_t>(entry.type) == type) {
            role.*entry.field += static_cast<float>(sign) * value;
            return;
        }
    }
}
