/*
 * Turns a panel type into text by using its value as an index into a name table, so the table must
 * follow the enum's order without gaps. A value past the table comes back as digits: 30 gives
 * "30".
 */
#include "ui/UIPanelType.h"

#include <array>

namespace {

constexpr std::array<const char*, 28> kNames = {
    "Mask",        "MainBg",         "Main",         "Dialogue",         "Battle",
    "Settlement",  "SelectSkill",    "SelectBless",  "SelectEvent",      "Inherit",
    "CheckBless",  "PlayerEquip",    "Bag",          "Gene",             "Genealogy",
    "GeneAddition", "GenealogyCheck", "Relics",      "BattleEvent",      "BattleSettings",
    "GetGoods",    "CheckGene",      "MsgBox",       "BlueLightTips",    "TipsContent",
    "ScenePanel",  "SceneSelectSkill", "PrivacyPolicyPanel"};

}  // namespace

std::string UIPanelTypeName(UIPanelType type) {
    const auto index = static_cast<size_t>(type);
    if (index < kNames.size()) return kNames[index];
    return std::to_string(index);
}
