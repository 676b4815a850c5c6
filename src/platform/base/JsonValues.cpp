/*
 * Converts JSON values to floats, vectors, rectangles and colours, giving nothing on a wrong type,
 * count or digit. The array forms share Numbers, which checks while it fills a caller's buffer;
 * colours given as strings go to ParseHexColor instead.
 */
#include "platform/base/JsonValues.h"

#include <cmath>

namespace platform {
namespace {

// out must have room for count floats. On false it may be partly filled, so callers drop it.
bool Numbers(const nlohmann::json& v, size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
        // Checked after the conversion, because a number such as 1e300 is valid JSON but does not
        // fit a float.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<float> JsonValues::Float(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    float f = v.get<float>();
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<Vector2> JsonValues::ToVector2(const nlohmann::json& v) {
    float f[2];
    if (!Numbers(v, 2, f)) return std::nullopt;
    return Vector2(f[0], f[1]);
}

std::optional<Vector3> JsonValues::ToVector3(const nlohmann::json& v) {
    float f[3];
    if (!Numbers(v, 3, f)) return std::nullopt;
    return Vector3(f[0], f[1], f[2]);
}

std::optional<Rect> JsonValues::ToRect(const nlohmann::json& v) {
    float f[4];
    if (!Numbers(v, 4, f)) return std::nullopt;
    return Rect(f[0], f[1], f[2], f[3]);
}

std::optional<Color> JsonValues::ToColor(const nlohmann::json& v) {
    if (v.is_string()) return ParseHexColor(v.get_ref<const std::string&>());
    float f[4];
    if (!Numbers(v, 4, f)) return std::nullopt;
    return Color(f[0], f[1], f[2], f[3]);
}

std::optional<Color> JsonValues::ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Both lengths are even, so the loop below can read digits in pairs without passing the end.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha keeps this 1 when only six digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace platform
