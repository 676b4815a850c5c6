/*
 * Adds the two per-frame calls to the frame driver and keeps their ids. The tween id doubles as
 * the started flag, with 0 meaning not started.
 */
#include "platform/tween/UIRuntime.h"

#include "platform/scene/FrameDriver.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

struct Hooks {
    int tweens = 0;
    int canvases = 0;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void UIRuntime::Start() {
    Hooks& h = State();
    if (h.tweens != 0) return;
    h.tweens = FrameDriver::AddHook(FramePhase::AfterUpdate,
                                    [] { Tweens::Tick(Time::DeltaTime()); });
    h.canvases = FrameDriver::AddHook(FramePhase::AfterLateUpdate,
                                      [] { Canvas::ForceUpdateCanvases(); });
}

bool UIRuntime::IsStarted() { return State().tweens != 0; }

// If the driver kept its hooks, the next Start would add a second pair and tweens would advance
// twice a frame.
void UIRuntime::ResetForTests() { State() = Hooks{}; }

}  // namespace platform
