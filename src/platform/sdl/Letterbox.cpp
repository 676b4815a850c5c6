/*
 * Computes the centred 9:16 viewport for a window and converts points and rectangles between
 * window points and screen pixels. The constructor fixes the scale and offsets that the
 * conversions share; each conversion also flips y, since the window counts down from the top and
 * the screen up from the bottom.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace platform::sdl {

Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Clamping keeps the divisions below from dividing by zero.
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    drawableWidth = std::max(1, drawableWidth);
    drawableHeight = std::max(1, drawableHeight);
    _pixelsPerPointX = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    _pixelsPerPointY = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    // Whole 9 x 16 blocks keep the aspect exact; a window too small for one still gets one.
    int blocks = std::max(1, std::min(drawableWidth / 9, drawableHeight / 16));
    // A 1600 x 1200 drawable allows min(177, 75) = 75 blocks: 675 x 1200, with x = 925 / 2 = 462
    // and y = 0.
    _width = blocks * 9;
    _height = blocks * 16;
    _x = (drawableWidth - _width) / 2;
    _y = (drawableHeight - _height) / 2;
}

Vector2 Letterbox::WindowToScreen(Vector2 p) const {
    // Scale to pixels first, then subtract the offset, which is in pixels. If that drawable
    // belongs to an 800 x 600 window, point (400, 300) gives 800 - 462 = 338 and 1200 - 600 = 600.
    float px = p.x * _pixelsPerPointX - static_cast<float>(_x);
    float py = p.y * _pixelsPerPointY - static_cast<float>(_y);
    return {px, static_cast<float>(_height) - py};
}

Vector2 Letterbox::ScreenToWindow(Vector2 s) const {
    float px = s.x + static_cast<float>(_x);
    float py = static_cast<float>(_height) - s.y + static_cast<float>(_y);
    return {px / _pixelsPerPointX, py / _pixelsPerPointY};
}

bool Letterbox::ContainsScreenPoint(Vector2 s) const {
    return s.x >= 0.0f && s.y >= 0.0f && s.x < static_cast<float>(_width) &&
           s.y < static_cast<float>(_height);
}

Rect Letterbox::ScreenRectToWindow(Rect r) const {
    // The flip makes the screen's YMax the window's top edge, so the resulting height comes out
    // positive.
    Vector2 topLeft = ScreenToWindow({r.x, r.YMax()});
    Vector2 bottomRight = ScreenToWindow({r.XMax(), r.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace platform::sdl
