// The layers panels are shown on, back to front. A layer's name is the name of its node under the
// UI canvas, and its value times 1000 is the base of its panels' sorting orders.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class UILayer : int32_t {
    Background = 0,
    Normal = 1,
    Top = 2,
};

// The names, in value order.
inline constexpr std::array<std::string_view, 3> kUILayerNames = {"Background", "Normal", "Top"};

inline constexpr std::string_view UILayerName(UILayer layer) {
    return kUILayerNames[static_cast<size_t>(layer)];
}
