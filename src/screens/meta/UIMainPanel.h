// The main menu (Main, Normal layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UIMainPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
