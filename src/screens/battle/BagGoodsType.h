// What the bag's detail view offers for the good it shows; the confirm button's words follow it.
#pragma once

#include <cstdint>
#include <string_view>

enum class BagGoodsType : std::int32_t {
    ReplaceEquip = 0,
    WearEquip = 1,
    ReplaceSkill = 2,
    WearSkill = 3,
    UpgradeSkill = 4,
    UsePotion = 5,
};

constexpr std::string_view BagGoodsTypeText(BagGoodsType type) {
    switch (type) {
    case BagGoodsType::ReplaceEquip: return "替换装备";
    case BagGoodsType::WearEquip: return "佩戴装备";
    case BagGoodsType::ReplaceSkill: return "替换技能";
    case BagGoodsType::WearSkill: return "佩戴技能";
    case BagGoodsType::UpgradeSkill: return "升级技能";
    case BagGoodsType::UsePotion: return "使用";
    }
    return "";
}
