// The hero sheet (PlayerEquip, Top layer) over a black background that closes it when clicked,
// given the battle screen it was opened from.
#pragma once

#include "screens/battle/UIBattlePanel.h"
#include "ui/UIBasePanel.h"

class UIPlayerEquipPanel : public UIBasePanel<UIBattlePanel*> {
protected:
    bool IsBlackBg() const override { return true; }
    bool IsBgClose() const override { return true; }
};
