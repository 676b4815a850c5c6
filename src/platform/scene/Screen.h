// The screen the UI is shown on: its size in pixels and its safe area (the part clear of
// cut-outs, in pixels, origin bottom-left). The front end sets both from the window; headless
// runs and tests set them by hand. The start is a portrait 1080 x 1920 screen with no cut-outs.
//
// Setting the size resets the safe area to the whole screen and re-fits every root canvas.
// Canvases belong to the UI layer above this one, so the re-fit arrives as a hook: the first
// canvas to be enabled hands it in (Canvas::OnEnable). Until then there is no root canvas to fit.
#pragma once

#include "platform/base/Rect.h"

namespace platform {

class Screen {
public:
    static int Width();
    static int Height();
    static Rect SafeArea();
    // Sizes below 1 pixel become 1.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    // What SetSize calls after the change; null for nothing. The hook is wiring, not state: the
    // test reset keeps it.
    using ResizeHook = void (*)();
    static void SetResizeHook(ResizeHook hook);
    static void ResetForTests();
};

}  // namespace platform
