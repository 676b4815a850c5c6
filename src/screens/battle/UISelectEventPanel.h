// The between-fight room dialog (SelectEvent, Normal layer, no black background), given the
// room's id.
#pragma once

#include <string>

#include "ui/UIBasePanel.h"

class UISelectEventPanel : public UIBasePanel<std::string> {
protected:
    bool IsBlackBg() const override { return false; }
};
