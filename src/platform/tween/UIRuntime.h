// Puts the UI on the frame loop, in one place: after Update the tweens advance by the frame's
// scaled time (Tweens::Tick), and after LateUpdate the canvases update (root canvases fitted to
// the screen, then what changed in the canvas trees laid out: Canvas::ForceUpdateCanvases), so
// what is drawn after the frame is laid out. Start adds the two frame hooks once; calling it again does
// nothing until the frame driver's hooks are reset.
#pragma once

namespace platform {

class UIRuntime {
public:
    static void Start();
    static bool IsStarted();
    // Forgets the hooks (the frame driver's reset drops them).
    static void ResetForTests();
};

}  // namespace platform
