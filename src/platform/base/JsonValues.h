// Readers of the small value kinds that data files write as JSON (detail header of platform):
// vectors as number arrays, rectangles as [x, y, width, height], colours as "#RRGGBB",
// "#RRGGBBAA" or [r, g, b, a] with channels in [0, 1]. Each returns nothing on a malformed value.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

class JsonValues {
public:
    static std::optional<float> Float(const nlohmann::json& v);
    static std::optional<Vector2> ToVector2(const nlohmann::json& v);
    static std::optional<Vector3> ToVector3(const nlohmann::json& v);
    static std::optional<Rect> ToRect(const nlohmann::json& v);
    static std::optional<Color> ToColor(const nlohmann::json& v);
    // "#RRGGBB" or "#RRGGBBAA" (the "#" optional).
    static std::optional<Color> ParseHexColor(std::string_view text);
};

}  // namespace platform
