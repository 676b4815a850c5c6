// The relic dialog (Relics, Normal layer, no black background), given a copy of what it offers.
#pragma once

#include "screens/battle/RelicsPanelInfo.h"
#include "ui/UIBasePanel.h"

class UIRelicsPanel : public UIBasePanel<RelicsPanelInfo> {
protected:
    bool IsBlackBg() const override { return false; }
};
