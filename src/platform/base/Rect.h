// An axis-aligned rectangle: position of its lower-left corner and its size.
#pragma once

#include "platform/base/Vector2.h"

namespace platform {

// Keeps one corner and a size and computes the far edges, centre and containment from them on each
// call, so a changed field leaves nothing stale.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on both axes: (0, 0, 10, 5) contains (0, 0) but not (10, 0), and a zero or
    // negative width or height contains no point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
