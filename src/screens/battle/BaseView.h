// The base of the battle screen's sub-views (the HUD, the floating numbers, the room figures):
// a view that knows the battle panel it belongs to. The panel makes each one with AddViewComp,
// which binds it to its node and sets Panel.
#pragma once

#include "ui/UIBaseView.h"

class UIBattlePanel;

class BaseView : public UIBaseView {
public:
    UIBattlePanel* Panel = nullptr;
};
