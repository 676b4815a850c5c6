// The relic dialog (Relics, Normal layer, no black background), given a copy of what it offers.
// Until the chooser arrives it closes on the frame after it opens and reports that nothing was
// picked.
#pragma once

#include "screens/battle/RelicsPanelInfo.h"
#include "ui/UIBasePanel.h"

class UIRelicsPanel : public UIBasePanel<RelicsPanelInfo> {
public:
    void OnRefresh() override;

protected:
    bool IsBlackBg() const override { return false; }
};
