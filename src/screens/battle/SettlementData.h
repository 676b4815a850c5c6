// The outcome of a run, the argument of the settlement dialog; built at game over and shared with
// the dialog.
#pragma once

#include <cstdint>
#include <string>

struct SettlementData {
    // The run was cleared.
    bool IsClearance = false;
    // The player's Rank when the run ended.
    int32_t CurLevel = 0;
    // The hero's name (role record 1).
    std::string Name;
    // The configuration id of the monster whose damage was processed last; 0 for none.
    int32_t killerMonsterId = 0;
};
