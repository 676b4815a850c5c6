// The pause menu (BattleSettings, Top layer) over a black background that does not close it.
#pragma once

#include "ui/UIBasePanel.h"

class UIBattleSettingsPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return true; }
    bool IsBgClose() const override { return false; }
};
