// The dialogs the battle system opens between and after fights: the battle event dialog (panel
// BattleEvent) and the event panel of a battle shop (panel SelectEvent). The battle system opens
// them through the panel manager unless one of these is installed in its place (a headless run,
// a test).
#pragma once

#include <string>

#include "run/BattleEventInfo.h"

class IBattleDialogs {
public:
    virtual ~IBattleDialogs() = default;
    virtual void OpenBattleEvent(const BattleEventInfo& info) = 0;
    virtual void OpenSelectEvent(const std::string& shopId) = 0;
};
