/*
 * Runs a frame as a fixed sequence of calls into Time, Input and Scene, with registered hooks
 * called between them. One static state holds the hooks, the unspent fixed time and the quit flags
 * from frame to frame. Hooks may edit the hook list while it is being walked, so removal is split
 * between RemoveHook and the end of RunHooks.
 */
#include "platform/scene/FrameDriver.h"

#include <exception>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

constexpr int kMaxFixedStepsPerFrame = 8;

struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<const std::function<void()>> call;  // shared: the walk holds it without copying
};

struct DriverState {
    std::vector<Hook> hooks;
    int nextHookId = 1;
    double fixedAccumulator = 0.0;
    bool quitSent = false;
    bool quitRequested = false;
    int walking = 0;
};

DriverState& State() {
    static DriverState state;
    return state;
}

void RunHooks(FramePhase phase) {
    DriverState& s = State();
    // Hooks may add hooks (they run from the next frame) or remove any (a removed hook is
    // blanked now and dropped after the walk).
    size_t count = s.hooks.size();
    // This is a depth, not a flag: a hook that calls NotifyQuit starts a walk inside this one.
    // Only the outermost walk erases entries, so the indices of the outer loops stay valid.
    ++s.walking;
    for (size_t i = 0; i < count; ++i) {
        if (s.hooks[i].phase != phase || !s.hooks[i].call) continue;
        // The local copy keeps the callable alive if it removes itself or if an added hook
        // reallocates the vector.
        auto call = s.hooks[i].call;
        try {
            (*call)();
        } catch (const std::exception& e) {
            Log::Exception("frame hook", e);
        } catch (...) {
            Log::UnknownException("frame hook");
        }
    }
    if (--s.walking == 0) {
        std::erase_if(s.hooks, [](const Hook& h) { return !h.call; });
    }
}

}  // namespace

void FrameDriver::Step(float unscaledDelta) {
    DriverState& s = State();
    Time::BeginFrame(unscaledDelta);
    Input::BeginFrame();

    Scene::RunStarts();

    // With a fixed period of 0.02, an accumulator of 0.05 gives two steps and carries 0.01 into
    // the next frame.
    s.fixedAccumulator += Time::DeltaTime();
    int steps = 0;
    float fixed = Time::FixedDeltaTime();
    while (s.fixedAccumulator >= fixed && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= fixed;
        ++steps;
        Time::SetInFixedStep(true);
        Scene::RunFixedUpdate();
        Time::SetInFixedStep(false);
    }
    // At the cap the whole remainder goes, not just whole periods: 0.5 at a period of 0.02 runs
    // eight steps and drops 0.34.
    if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0.0;

    Scene::RunUpdate();
    RunHooks(FramePhase::AfterUpdate);
    Scene::RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    Scene::EndOfFrame();
}

void FrameDriver::NotifyQuit() {
    if (State().quitSent) return;
    // Set before anything is sent, so a quit handler that calls NotifyQuit again returns at once.
    State().quitSent = true;
    Scene::SendQuit();
    RunHooks(FramePhase::Quit);
}

void FrameDriver::NotifyPause(bool paused) { Scene::SendPause(paused); }
void FrameDriver::NotifyFocus(bool focused) { Scene::SendFocus(focused); }

void FrameDriver::RequestQuit() { State().quitRequested = true; }
bool FrameDriver::QuitRequested() { return State().quitRequested; }

int FrameDriver::AddHook(FramePhase phase, std::function<void()> hook) {
    DriverState& s = State();
    int id = s.nextHookId++;
    s.hooks.push_back({id, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

void FrameDriver::RemoveHook(int id) {
    DriverState& s = State();
    for (Hook& h : s.hooks) {
        if (h.id == id) h.call = nullptr;
    }
    // During a walk the entry stays, with its call empty, and RunHooks skips it. An unknown id
    // changes nothing.
    if (s.walking == 0) std::erase_if(s.hooks, [](const Hook& h) { return !h.call; });
}

void FrameDriver::ResetForTests() { State() = DriverState{}; }

}  // namespace platform
