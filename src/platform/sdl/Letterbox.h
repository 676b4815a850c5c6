// Where the game's portrait picture sits in a window: the largest 9:16 rectangle that fits the
// window's drawable pixels, centred, with black bars around it. Its size is exactly 9:16 (the
// height a multiple of 16), so the design width that follows the screen's aspect stays 1080 for
// a design height of 1920 whatever the window's size.
//
// Window points (what mouse events report) may differ from drawable pixels on high-DPI screens;
// the letterbox converts between the two and the game's screen (the viewport, in pixels, origin
// at its lower-left corner).
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"

namespace platform::sdl {

class Letterbox {
public:
    Letterbox() = default;
    // Sizes below 1 count as 1.
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // The viewport in drawable pixels, origin at the drawable's top-left (as the renderer
    // takes it).
    int ViewportX() const { return _x; }
    int ViewportY() const { return _y; }
    int ViewportWidth() const { return _width; }
    int ViewportHeight() const { return _height; }

    // A window point to a screen point (origin bottom-left of the viewport). Points outside the
    // viewport map outside the screen.
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    Vector2 ScreenToWindow(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen rectangle (origin bottom-left) in window points (origin top-left).
    Rect ScreenRectToWindow(Rect screenRect) const;

private:
    float _pixelsPerPointX = 1.0f;
    float _pixelsPerPointY = 1.0f;
    int _x = 0;
    int _y = 0;
    int _width = 9;
    int _height = 16;
};

}  // namespace platform::sdl
