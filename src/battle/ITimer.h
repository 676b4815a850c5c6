// The battle engine's timer list: timers that advance only while a round runs unpaused (the
// battlefield's tick drives them), for buff durations and rule intervals. Distinct from the frame
// loop's timers.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Delegate.h"

class ITimer {
public:
    using Callback = platform::Delegate<>;

    virtual ~ITimer() = default;

    // A timer of that many seconds firing loopCount times (1 once; 0 or below until removed).
    // The flag is accepted and ignored. Returns the timer's id, never 0.
    virtual uint32_t Delay(float seconds, const Callback& callback, int32_t loopCount = 1,
                           std::string_view flag = {}) = 0;
    // Deletes the timer; false when there was none with that id.
    virtual bool Remove(uint32_t id) = 0;
    // One pass with the frame's scaled time.
    virtual void OnUpdate(float deltaTime) = 0;
    // A timer counting frames instead of seconds.
    virtual uint32_t DelayFrame(int32_t frames, const Callback& callback,
                                int32_t loopCount = 1) = 0;
};
