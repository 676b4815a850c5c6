/*
 * Computes the quad of a region attachment by scaling around the pivot, rotating, then moving to
 * (x, y).
 */
#include "platform/skeleton/RegionAttachment.h"

#include <cmath>
#include <numbers>

namespace platform {

std::array<Vector2, 4> RegionAttachment::LocalCorners() const {
    Vector2 pivot = region ? region->NormalizedPivot() : Vector2(0.5f, 0.5f);
    // The pivot becomes the origin: width 100, scaleX 2 and a pivot of 0.5 give left -100 and
    // right 100.
    float left = -pivot.x * width * scaleX;
    float bottom = -pivot.y * height * scaleY;
    float right = left + width * scaleX;
    float top = bottom + height * scaleY;
    float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    auto place = [&](float px, float py) {
        return Vector2(x + px * c - py * s, y + px * s + py * c);
    };
    return {place(left, bottom), place(left, top), place(right, top), place(right, bottom)};
}

}  // namespace platform
