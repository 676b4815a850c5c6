// Every panel of the game by type; the panel manager (UISystem) opens and closes panels by it.
#pragma once

#include <cstdint>
#include <string>

enum class UIPanelType : uint16_t {
    Mask = 0,
    MainBg = 1,
    Main = 2,
    Dialogue = 3,
    Battle = 4,
    Settlement = 5,
    SelectSkill = 6,
    SelectBless = 7,
    SelectEvent = 8,
    Inherit = 9,
    CheckBless = 10,
    PlayerEquip = 11,
    Bag = 12,
    Gene = 13,
    Genealogy = 14,
    GeneAddition = 15,
    GenealogyCheck = 16,
    Relics = 17,
    BattleEvent = 18,
    BattleSettings = 19,
    GetGoods = 20,
    CheckGene = 21,
    MsgBox = 22,
    BlueLightTips = 23,
    TipsContent = 24,
    ScenePanel = 25,
    SceneSelectSkill = 26,
    PrivacyPolicyPanel = 27,
};

// The value's name ("MainBg"); the number for a value outside the list.
std::string UIPanelTypeName(UIPanelType type);
