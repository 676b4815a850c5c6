// The battle timer list (see ITimer).
//
// A pass (OnUpdate) ticks every timer that was live when it began and is still live when its turn
// comes; timers added during a pass first count in the next one, and timers removed during a pass
// do not fire later in it. A tick subtracts the frame time (one for a frame timer) from what is
// left; at 0 or below the timer reloads its full period (an overshoot is dropped), counts one
// firing, is noted for removal after the pass when that was its last, then calls its callback.
// Loop counts: 1 fires once, n above 1 fires n times, 0 and below fire until removed.
//
// Ids count up from 1: never 0 (callers use 0 for "no timer") and never the id of a live timer.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/ITimer.h"
#include "platform/base/OrderedMap.h"

class Timer : public ITimer {
public:
    struct TimerInfo {
        uint32_t guid = 0;
        // The period, in seconds or frames.
        float target = 0.0f;
        // What is left of the period.
        float current = 0.0f;
        Callback callback;
        // Firings that remain; 0 and below never run out.
        int32_t loopCount = 1;
        bool isFrame = false;
        bool isPause = false;
    };

    uint32_t Delay(float seconds, const Callback& callback, int32_t loopCount = 1,
                   std::string_view flag = {}) override;
    bool Remove(uint32_t id) override;
    void OnUpdate(float deltaTime) override;
    uint32_t DelayFrame(int32_t frames, const Callback& callback, int32_t loopCount = 1) override;

    // Repeats until removed.
    uint32_t DelayLoop(float seconds, const Callback& callback, std::string_view flag = {});
    // Fires once, at the next pass.
    uint32_t NextFrame(const Callback& callback);
    // Repeats every that many frames until removed.
    uint32_t DelayFrameLoop(int32_t frames, const Callback& callback);
    // Deletes the first timer whose callback equals this one.
    bool Remove(const Callback& callback);
    // Unknown ids are ignored.
    void PauseTimer(uint32_t id);
    void Unpause(uint32_t id);

    // The live timer with that id, or null.
    const TimerInfo* Find(uint32_t id) const;
    size_t Count() const { return _timers.Size(); }

private:
    uint32_t Add(float period, const Callback& callback, int32_t loopCount, bool isFrame);
    uint32_t NextId();

    platform::OrderedMap<uint32_t, TimerInfo> _timers;
    uint32_t _nextId = 1;
    // Kept between passes so a steady pass does not allocate.
    std::vector<uint32_t> _passIds;
    std::vector<uint32_t> _removeAfterPass;
};
