// A 2-D vector of floats, as the engine's UI and input use it.
#pragma once

#include <cmath>

namespace platform {

// Plain value type: the arithmetic operators return a new vector, while += and -= change this one
// and return it for chaining.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: with IEEE floats a zero gives infinities, or NaN for a zero
    // component.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison per component, with no tolerance; a NaN component makes a vector unequal
    // even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product, the engine's Vector2.Scale.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Euclidean length: (3, 4) gives sqrt(9 + 16) = 5.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

}  // namespace platform
