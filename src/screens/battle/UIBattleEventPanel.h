// The battle event dialog (BattleEvent, Normal layer, no black background), given a copy of
// the event and option it shows.
#pragma once

#include "run/BattleEventInfo.h"
#include "ui/UIBasePanel.h"

class UIBattleEventPanel : public UIBasePanel<BattleEventInfo> {
protected:
    bool IsBlackBg() const override { return false; }
};
