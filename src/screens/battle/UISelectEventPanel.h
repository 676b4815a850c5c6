// The between-fight room dialog (SelectEvent, Normal layer, no black background), given the
// room's id. Until the rooms arrive it closes on the frame after it opens and lets the run go on
// (OnShowBattleBtn true).
#pragma once

#include <string>

#include "ui/UIBasePanel.h"

class UISelectEventPanel : public UIBasePanel<std::string> {
public:
    void OnRefresh() override;

protected:
    bool IsBlackBg() const override { return false; }
};
