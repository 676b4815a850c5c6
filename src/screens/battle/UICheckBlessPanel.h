// The list of owned blessings (CheckBless, Top layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UICheckBlessPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
