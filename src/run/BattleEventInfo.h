// The event and option the battle event dialog shows, copied into it when it opens: the mode it
// opens in (2: the result of a won elite fight), the event and option rows (none when absent),
// what runs when the dialog closes, and whether a room's event trigger opened it. The dialog's
// own fields arrive with the between-fight rooms.
#pragma once

#include <cstdint>
#include <functional>

struct CfgBattleEvent;
struct CfgBattleEventOption;

struct BattleEventInfo {
    std::int32_t mode = 0;
    const CfgBattleEvent* eventCfg = nullptr;
    const CfgBattleEventOption* optionCfg = nullptr;
    std::function<void()> onClose;
    bool isTriggerEvent = false;
};
