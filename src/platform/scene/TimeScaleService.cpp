/*
 * Keeps the chosen speed and the hold apart, and after each accepted change pushes the one in
 * force to Time through Apply. The hold does not overwrite the speed, so Release only has to clear
 * the flag.
 */
#include "platform/scene/TimeScaleService.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

struct ScaleState {
    float speed = 1.0f;
    bool held = false;
    float factor = 1.0f;
};

ScaleState& State() {
    static ScaleState state;
    return state;
}

bool Valid(float value, const char* what) {
    if (std::isfinite(value) && value >= 0.0f) return true;
    Log::Warning(std::string("time scale: ") + what + " " + std::to_string(value) + " ignored");
    return false;
}

void Apply() {
    const ScaleState& s = State();
    // With speed 2, Hold(0.2) gives 0.2; SetSpeed(1) during the hold still gives 0.2, and Release
    // then gives 1.
    Time::SetTimeScale(s.held ? s.factor : s.speed);
}

}  // namespace

void TimeScaleService::SetSpeed(float speed) {
    if (!Valid(speed, "speed")) return;
    State().speed = speed;
    Apply();
}

void TimeScaleService::Hold(float factor) {
    if (!Valid(factor, "hold")) return;
    State().held = true;
    State().factor = factor;
    Apply();
}

void TimeScaleService::Release() {
    State().held = false;
    Apply();
}

void TimeScaleService::ResetToNormal() {
    State() = ScaleState{};
    Apply();
}

float TimeScaleService::Speed() { return State().speed; }
bool TimeScaleService::IsHeld() { return State().held; }

// Does not call Apply, so the scale in Time stays until Time's own reset or the next change.
void TimeScaleService::ResetForTests() { State() = ScaleState{}; }

}  // namespace platform
