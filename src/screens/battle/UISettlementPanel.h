// The settlement dialog at the end of a run (Settlement, Normal layer, no black background),
// given the run's outcome.
#pragma once

#include <memory>

#include "screens/battle/SettlementData.h"
#include "ui/UIBasePanel.h"

class UISettlementPanel : public UIBasePanel<std::shared_ptr<SettlementData>> {
protected:
    bool IsBlackBg() const override { return false; }
};
