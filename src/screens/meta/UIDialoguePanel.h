// The prologue's dialogue (Dialogue, Normal layer, no black background).
#pragma once

#include "ui/UIBasePanel.h"

class UIDialoguePanel : public UIBasePanel<> {
protected:
    bool IsBlackBg() const override { return false; }
};
