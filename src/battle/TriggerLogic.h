// A trigger rule record: the engine events of its unit on which it fires, is removed and is reset.
// Records are built once in code and shared by every unit that installs them; they never change.
// The rule's condition and actions arrive with the rule tables.
#pragma once

#include <cstdint>

#include "battle/EventType.h"

struct TriggerLogic {
    // None: fires once when installed.
    EventType triggerTiming = EventType::None;
    // Immediate: removed right after its first firing.
    EventType removeTiming = EventType::None;
    EventType resetTiming = EventType::None;
    // Above 0: the rule fires at most this many times between resets.
    int32_t maxTriggerCount = 0;
};
