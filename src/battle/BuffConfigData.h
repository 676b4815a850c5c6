// The configuration of a buff: at which engine events it triggers, resets and leaves, how often it
// may trigger, and its effects in order. A buff works on its own copy, so code may change that
// copy without touching the configuration it came from. Effects are shared between copies: one
// effect object may serve several buffs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/EventType.h"
#include "battle/IBuffEffect.h"

struct BuffConfigData {
    // None: the buff triggers once when it is added.
    EventType triggerTiming = EventType::None;
    EventType resetTiming = EventType::None;
    EventType removeTiming = EventType::None;
    // How often the buff may trigger until reset; 0 or less is unlimited.
    int32_t maxTriggerCount = 0;
    std::vector<std::shared_ptr<IBuffEffect>> effects;
};
