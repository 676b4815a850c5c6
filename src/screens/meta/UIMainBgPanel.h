// The title panel (MainBg, Background layer, no black background), the first screen the
// start-up opens.
#pragma once

#include "ui/UIBasePanel.h"

class UIMainBgPanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
