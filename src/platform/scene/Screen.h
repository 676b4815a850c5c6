// The screen the UI is shown on: its size in pixels and its safe area (the part clear of
// cut-outs, in pixels, origin bottom-left). The front end sets both from the window; headless
// runs and tests set them by hand. The start is a portrait 1080 x 1920 screen with no cut-outs.
//
// Setting the size resets the safe area to the whole screen and re-fits every root canvas.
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
    static void ResetForTests();
};

}  // namespace platform
