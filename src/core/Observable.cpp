/*
 * Drives timers and per-frame subscribers from the engine's calls. The delay methods all end in
 * AddTimer, which appends to one static list; Update walks that list through TickTimers and then
 * invokes the OnUpdate subscribers. Callbacks may add or remove timers during the walk, so removal
 * then only marks an entry, and the end of the outermost walk erases the marked ones. Lookups and
 * removals therefore have to skip marked entries.
 */
#include "core/Observable.h"

#include <algorithm>

#include "platform/base/Guid.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"

namespace {

struct ClockState {
    std::vector<TimerInfo> timers;
    int walking = 0;      // nesting depth of timer walks
    size_t removed = 0;   // timers marked removed, waiting for the sweep
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Ends a walk even when a callback throws, so removed timers are swept and the next walk runs.
struct WalkScope {
    WalkScope() { ++State().walking; }
    ~WalkScope() {
        --State().walking;
        // Only the outermost walk sweeps: erasing while another walk still holds an index would
        // shift the timers under it.
        if (State().walking == 0 && State().removed > 0) {
            std::erase_if(State().timers, [](const TimerInfo& t) { return t.removed; });
            State().removed = 0;
        }
    }
};

}  // namespace

SubscriberList<> Observable::OnUpdate;
SubscriberList<> Observable::OnLateUpdate;
SubscriberList<> Observable::OnFixedUpdate;
SubscriberList<> Observable::OnAppQuit;
SubscriberList<bool> Observable::OnAppPause;
SubscriberList<bool> Observable::OnAppFocus;

// While a walk runs, the list still holds timers marked removed, which LiveTimerCount leaves out.
const std::vector<TimerInfo>& Observable::Timers() { return State().timers; }

int Observable::LiveTimerCount() {
    return static_cast<int>(State().timers.size() - State().removed);
}

// Timers marked removed do not count, so an id may be given out again once its timer is removed.
bool Observable::IsLiveId(int64_t guid) {
    for (const TimerInfo& t : State().timers) {
        if (!t.removed && t.guid == guid) return true;
    }
    return false;
}

int64_t Observable::GetGuid() {
    for (;;) {
        int64_t id = platform::Guid::NewGuid().FirstUInt32();
        if (id != 0 && !IsLiveId(id)) return id;
    }
}

int64_t Observable::AddTimer(float period, const Callback& callback, int32_t loopCount,
                             bool isFrame, std::string flag, bool waitNextFrame) {
    TimerInfo t;
    t.guid = GetGuid();
    t.target = period;
    t.current = period;
    t.callback = callback;
    t.loopCount = loopCount;
    t.isFrame = isFrame;
    t.isWaitNextFrame = waitNextFrame;
    t.flag = std::move(flag);
    int64_t id = t.guid;
    State().timers.push_back(std::move(t));
    return id;
}

int64_t Observable::Delay(float second, const Callback& callback, int32_t loopCount,
                          std::string flag) {
    return AddTimer(second, callback, loopCount, false, std::move(flag), false);
}

int64_t Observable::DelayAfterNextFrame(float second, const Callback& callback, int32_t loopCount,
                                        std::string flag) {
    return AddTimer(second, callback, loopCount, false, std::move(flag), true);
}

int64_t Observable::DelayLoop(float second, const Callback& callback) {
    // The count starts at -1 and falls from there, away from the 1 that ends a timer, so the timer
    // keeps repeating.
    return Delay(second, callback, -1);
}

int64_t Observable::DelayFrame(float frameCount, const Callback& callback, int32_t loopCount) {
    return AddTimer(frameCount, callback, loopCount, true, {}, false);
}

int64_t Observable::DelayFrameLoop(float frameCount, const Callback& callback) {
    return DelayFrame(frameCount, callback, -1);
}

int64_t Observable::NextFrame(const Callback& callback) { return DelayFrame(1, callback, 1); }

void Observable::MarkRemoved(size_t index) {
    ClockState& s = State();
    TimerInfo& t = s.timers[index];
    // An entry already marked must not be counted twice, or LiveTimerCount would come out too low.
    if (t.removed) return;
    if (s.walking > 0) {
        t.removed = true;
        ++s.removed;
    } else {
        s.timers.erase(s.timers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool Observable::RemoveTimer(int64_t guid) {
    bool any = false;
    auto& timers = State().timers;
    // Runs from the end because outside a walk MarkRemoved erases the entry at once, which shifts
    // only entries already checked.
    for (size_t i = timers.size(); i-- > 0;) {
        if (!timers[i].removed && timers[i].guid == guid) {
            MarkRemoved(i);
            any = true;
        }
    }
    return any;
}

bool Observable::RemoveTimer(const Callback& callback) {
    bool any = false;
    auto& timers = State().timers;
    for (size_t i = timers.size(); i-- > 0;) {
        if (!timers[i].removed && timers[i].callback == callback) {
            MarkRemoved(i);
            any = true;
        }
    }
    return any;
}

void Observable::RemoveTimersByFlag(std::string_view flag) {
    if (flag.empty()) return;
    auto& timers = State().timers;
    for (size_t i = timers.size(); i-- > 0;) {
        if (!timers[i].removed && timers[i].flag == flag) MarkRemoved(i);
    }
}

void Observable::SetPause(int64_t guid, bool isPause) {
    for (TimerInfo& t : State().timers) {
        if (!t.removed && t.guid == guid) {
            t.isPuase = isPause;
            return;
        }
    }
}

void Observable::SetPauseAll(bool isPause) {
    // Overwrites pauses set one by one: after SetPauseAll(false) a timer paused by its id runs
    // again. Timers added later are not touched.
    for (TimerInfo& t : State().timers) t.isPuase = isPause;
}

void Observable::TickTimers() {
    ClockState& s = State();
    if (s.timers.empty()) return;
    WalkScope scope;
    // Read once, so the seconds timers in this walk count down by the same amount even if a
    // callback changes the time scale.
    const float step = platform::Time::DeltaTime();
    // The list may grow during the walk (timers made by callbacks); re-read its length.
    for (size_t i = 0; i < s.timers.size(); ++i) {
        // This reference holds only until the callback runs, so nothing after the call may use it.
        TimerInfo& t = s.timers[i];
        if (t.removed || t.isPuase) continue;
        t.current -= t.isFrame ? 1.0f : step;
        if (t.isWaitNextFrame) {
            // The first tick counts down but does not fire: a period of 0.1 with steps of 0.3
            // stands at -0.2 after it and fires on the second tick.
            t.isWaitNextFrame = false;
            continue;
        }
        if (t.current > 0.0f) continue;
        // Reloads the full period: with a period of 1.0 and steps of 0.3 the timer fires on the
        // fourth tick at about -0.2, and the next period starts at 1.0, not 0.8.
        t.current = t.target;
        int32_t before = t.loopCount--;
        // Tests the count from before the decrement: a timer made with 3 sees 3, 2 and 1, and goes
        // on the third. Marking it before the call keeps it removed even when the callback throws.
        if (before == 1) MarkRemoved(i);
        // Copy: the callback may add timers, which can move the list.
        Callback callback = t.callback;
        if (callback) callback();
    }
}

void Observable::Update() {
    // Timers go first, so the subscribers see what this frame's timer callbacks changed.
    TickTimers();
    OnUpdate.Invoke();
}

void Observable::LateUpdate() { OnLateUpdate.Invoke(); }
void Observable::FixedUpdate() { OnFixedUpdate.Invoke(); }
void Observable::OnApplicationQuit() { OnAppQuit.Invoke(); }
void Observable::OnApplicationPause(bool paused) { OnAppPause.Invoke(paused); }
void Observable::OnApplicationFocus(bool focused) { OnAppFocus.Invoke(focused); }

platform::Vector2 Observable::MousePos() { return platform::Input::MousePosition(); }
bool Observable::GetKeyDown(platform::KeyCode keycode) { return platform::Input::GetKeyDown(keycode); }
bool Observable::GetKey(platform::KeyCode keycode) { return platform::Input::GetKey(keycode); }
bool Observable::GetKeyUp(platform::KeyCode keycode) { return platform::Input::GetKeyUp(keycode); }
bool Observable::GetMouseButton(int index) { return platform::Input::GetMouseButton(index); }
bool Observable::GetMouseButtonDown(int index) { return platform::Input::GetMouseButtonDown(index); }
bool Observable::GetMouseButtonUp(int index) { return platform::Input::GetMouseButtonUp(index); }

void Observable::ResetForTests() {
    // Sets the walk depth back to 0 as well, so call it only outside a walk: a WalkScope still
    // open would then take the depth to -1.
    State() = ClockState{};
    OnUpdate.Clear();
    OnLateUpdate.Clear();
    OnFixedUpdate.Clear();
    OnAppQuit.Clear();
    OnAppPause.Clear();
    OnAppFocus.Clear();
}
