// The bag screen (Bag, Normal layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UIBagPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
