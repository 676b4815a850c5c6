// The attribute types of equipment, level-ups and genes, 1 to 30; each names one field of the
// hero record (RoleAttributeTable).
#pragma once

#include <cstdint>

enum class EquipAttributesType : std::int32_t {
    HpRecover = 1,
    Hp = 2,
    MpRecover = 3,
    Mp = 4,
    Attack = 5,
    SkillCd = 6,
    ReduceRate = 7,
    Cr = 8,
    CritHit = 9,
    HpDrain = 10,
    Lucky = 11,
    AtkSpeed = 12,
    NormalAttack = 13,
    SkillDamage = 14,
    EliteDamage = 15,
    BossDamage = 16,
    LuckyP = 17,
    ItemDropP = 18,
    GetGoldP = 19,
    RedDamage = 20,
    BlueDamage = 21,
    YellowDamage = 22,
    GreenDamage = 23,
    PurpleDamage = 24,
    HpMaxP = 25,
    MpMaxP = 26,
    AttackP = 27,
    ShopPriceP = 28,
    HpRecoverP = 29,
    MpRecoverP = 30,
};
