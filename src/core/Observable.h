// The game's clock: the scene behaviour that turns the engine's per-frame call into timers and
// per-frame subscribers. All state is static; exactly one Observable lives in the first scene
// for the whole process (the start-up places it; no game code creates one).
//
// Each frame (Update): first the timer walk, then every OnUpdate subscriber.
//
// Timers. A seconds timer counts down by the scaled frame time (it follows the time scale and
// stands still while time is stopped); a frame timer counts down by one per frame whatever the
// time scale. At zero or below a timer reloads its period (an overshoot is not carried over),
// counts one repeat, is removed after its last repeat, and then calls its callback: so inside
// the callback of its last repeat, RemoveTimer(its id) returns false. A period of 0 or below
// fires on the first tick (the second for DelayAfterNextFrame). Paused timers are skipped and
// keep what is left of their period.
//
// The walk: every unpaused timer that was live when the walk began and is still live when the
// walk reaches it ticks exactly once. Removing a timer during the walk (any timer, before or
// after the walk's position, the firing one included) never makes the walk pass over another
// timer; removed timers are not ticked again. Timers created during the walk are appended and
// ticked later in the same walk with the same step.
//
// Timer ids are positive, never 0 (callers use 0 for "no timer") and never the id of a live
// timer.
//
// A failure raised by a timer callback or a subscriber ends that frame's call at that point:
// the remaining timers and that frame's remaining OnUpdate subscribers are skipped, the frame
// driver logs the failure, and the next frame runs normally. The same holds for the late-frame,
// fixed-step, quit, pause and focus subscribers.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SubscriberList.h"
#include "core/TimerInfo.h"
#include "platform/base/Delegate.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/KeyCode.h"

class Observable : public platform::Behaviour {
public:
    using Callback = platform::Delegate<>;

    // Timers; each returns the new timer's id.
    static int64_t Delay(float second, const Callback& callback, int32_t loopCount = 1,
                         std::string flag = {});
    static int64_t DelayAfterNextFrame(float second, const Callback& callback,
                                       int32_t loopCount = 1, std::string flag = {});
    static int64_t DelayLoop(float second, const Callback& callback);
    static int64_t DelayFrame(float frameCount, const Callback& callback, int32_t loopCount = 1);
    static int64_t DelayFrameLoop(float frameCount, const Callback& callback);
    static int64_t NextFrame(const Callback& callback);

    static bool RemoveTimer(int64_t guid);
    // Every timer whose callback equals this one (same method on the same object).
    static bool RemoveTimer(const Callback& callback);
    // An empty flag removes nothing, not even untagged timers.
    static void RemoveTimersByFlag(std::string_view flag);
    static void SetPause(int64_t guid, bool isPause);
    static void SetPauseAll(bool isPause);
    // A new random id: the first four bytes of a new UUID, never 0 nor a live timer's id.
    static int64_t GetGuid();

    // Live timers, in list order (for tests and the debug tools).
    static const std::vector<TimerInfo>& Timers();
    static int LiveTimerCount();

    // Subscribers.
    static SubscriberList<> OnUpdate;
    static SubscriberList<> OnLateUpdate;
    static SubscriberList<> OnFixedUpdate;
    static SubscriberList<> OnAppQuit;
    static SubscriberList<bool> OnAppPause;
    static SubscriberList<bool> OnAppFocus;

    // Input reads of the current frame.
    static platform::Vector2 MousePos();
    static bool GetKeyDown(platform::KeyCode keycode);
    static bool GetKey(platform::KeyCode keycode);
    static bool GetKeyUp(platform::KeyCode keycode);
    static bool GetMouseButton(int index);
    static bool GetMouseButtonDown(int index);
    static bool GetMouseButtonUp(int index);

    // One walk of the timer list with the frame's step (Update calls it).
    static void TickTimers();

    static void ResetForTests();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static int64_t AddTimer(float period, const Callback& callback, int32_t loopCount, bool isFrame,
                            std::string flag, bool waitNextFrame);
    static bool IsLiveId(int64_t guid);
    static void MarkRemoved(size_t index);
    static void Sweep();
};
