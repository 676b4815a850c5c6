// The choice of the next generation (Inherit, Normal layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UIInheritPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
