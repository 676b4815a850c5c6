// The gene screen (Gene, Normal layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UIGenePanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
