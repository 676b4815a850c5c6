/*
 * Builds rotations from an axis or Euler angles, combines them, turns vectors and reads the angles
 * back. In a * b the right operand acts first; Euler and EulerAngles both rest on that order and
 * must change together. The formulas expect unit length, and products are not normalized again.
 */
#include "platform/base/Quaternion.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 arrives here as -90 and becomes 270.
    if (d < 0.0f) d += 360.0f;
    // Values a hair under 360 come from rounding; show them as 0.
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float len = axis.Magnitude();
    // A zero axis has no direction, and dividing by its length would give NaN.
    if (len == 0.0f) return Identity();
    Vector3 n = axis / len;
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(xDegrees, {1, 0, 0});
    Quaternion qy = AngleAxis(yDegrees, {0, 1, 0});
    Quaternion qz = AngleAxis(zDegrees, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // For a unit quaternion this equals q * v * q^-1, with two cross products in place of two full
    // products.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix of qy * qx * qz, read back.
    float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // Near x = +-90 the y and z turns share one axis, so z is set to 0 and y takes both: Euler(90,
    // 30, 10) reads back as about (90, 20, 0). Values rounded past 1 also land here, out of asin's
    // reach.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

bool Quaternion::ApproximatelyEquals(const Quaternion& o, float epsilon) const {
    // q and -q are the same rotation.
    float dot = x * o.x + y * o.y + z * o.z + w * o.w;
    return std::fabs(std::fabs(dot) - 1.0f) <= epsilon;
}

}  // namespace platform
