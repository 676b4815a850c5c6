// The blessing choice (SelectBless, Normal layer, no black background), given the number of
// blessings offered.
#pragma once

#include <cstdint>

#include "ui/UIBasePanel.h"

class UISelectBlessPanel : public UIBasePanel<int32_t> {
protected:
    bool IsBlackBg() const override { return false; }
};
