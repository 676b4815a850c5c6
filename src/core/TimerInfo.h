// One timer of the frame-loop clock (see Observable.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Delegate.h"

struct TimerInfo {
    // Never 0 and never the id of another live timer.
    int64_t guid = 0;
    // The period: seconds, or frames for a frame timer.
    float target = 0.0f;
    // What is left of the period.
    float current = 0.0f;
    // May be null: the timer then runs and expires without a call.
    platform::Delegate<> callback;
    // 1 fires once, N > 1 fires N times, below 1 repeats until removed.
    int32_t loopCount = 1;
    bool isFrame = false;
    // Paused timers are skipped entirely.
    bool isPuase = false;
    // The next tick counts down but cannot fire.
    bool isWaitNextFrame = false;
    // Optional tag for RemoveTimersByFlag.
    std::string flag;

    // Set when the timer was removed while the walk was running; it is dropped after the walk.
    bool removed = false;
};
