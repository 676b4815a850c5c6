// The configuration of a buff: at which engine events it triggers, resets and leaves, how often it
// may trigger, how long it lasts, at which interval it triggers by itself, under which conditions
// it triggers or has its effects switched on, and its effects in order. It is the behaviour asset
// "Buffs/{id}" (BehaviourAssets), or an empty configuration that code fills in.
//
// Copying a configuration clones its effects and conditions: a buff works on its own copy, so code
// may change the copy (duration, timings, effects) without touching the asset, and the run-time
// state of an effect stays with its buff. Code that fills a buff's own copy may put one effect
// object into several buffs on purpose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/EventType.h"
#include "battle/IBuffEffect.h"
#include "battle/ICondition.h"

class BehaviourReader;

struct BuffConfigData {
    // None: the buff triggers once when it is added. Immediate is never raised: never by event.
    EventType triggerTiming = EventType::None;
    EventType resetTiming = EventType::None;
    EventType removeTiming = EventType::None;
    // How often the buff may trigger until reset; 0 or less is unlimited.
    int32_t maxTriggerCount = 0;
    // Seconds of game time the buff lasts; 0 or less: no expiry.
    float duration = 0.0f;
    // The buff leaves at its unit's first update after it was added.
    bool isDisposable = false;
    // Seconds of battle time between triggers by itself; 0 or less: none.
    float triggerIntervalTime = 0.0f;
    // All must hold for a trigger.
    std::vector<std::shared_ptr<ICondition>> conditions;
    std::vector<std::shared_ptr<IBuffEffect>> effects;
    // Switches the effects off while false and on again while true; none: always on.
    std::shared_ptr<ICondition> toggleCondition;
    // The asset's name ("12002"); empty for a configuration made in code.
    std::string assetName;

    BuffConfigData() = default;
    BuffConfigData(const BuffConfigData& other);
    BuffConfigData& operator=(const BuffConfigData& other);
    BuffConfigData(BuffConfigData&&) noexcept = default;
    BuffConfigData& operator=(BuffConfigData&&) noexcept = default;

    // The asset's name read as an integer; 0 when it is not one.
    int32_t Id() const;

    void Fields(BehaviourReader& reader);
};
