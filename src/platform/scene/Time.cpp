/*
 * Holds the clock in one static state that BeginFrame advances. BeginFrame works out the frame's
 * deltas, adds them to the running sums and counts the frame. A time scale set during a frame
 * therefore shows in DeltaTime only from the next BeginFrame on.
 */
#include "platform/scene/Time.h"

#include <cmath>

namespace platform {
namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

// Inside a fixed step this is the step's period, 0.02 by default, which the time scale does not
// change.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDelta : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
    State().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    // A bad period is dropped and the old one stays, whereas a bad time scale becomes 0.
    if (std::isfinite(seconds) && seconds > 0.0f) State().fixedDelta = seconds;
}

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = State();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    // A real 0.016 at scale 0.5 adds 0.008 here and 0.016 to unscaledTime.
    s.gameTime += s.delta;
    ++s.frameCount;
}

void Time::SetInFixedStep(bool inStep) { State().inFixedStep = inStep; }

void Time::ResetForTests() { State() = TimeState{}; }

}  // namespace platform
