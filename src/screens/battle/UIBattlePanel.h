// The battle screen (Battle, Background layer): the driver of a run's fights and the
// battle engine's view.
#pragma once

#include "ui/UIBasePanel.h"

class UIBattlePanel : public UIBasePanel<> {};
