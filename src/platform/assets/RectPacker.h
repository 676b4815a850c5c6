// Places rectangles in one atlas: the smallest power-of-two atlas (by area, then the squarer)
// of at most maxSize pixels a side that holds them all, in shelves from the bottom, tallest
// first, with padding pixels between rectangles and around the edge. Nothing when they do not
// fit at maxSize.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class RectPacker {
public:
    struct Size {
        int32_t width = 0;
        int32_t height = 0;
    };
    struct Position {
        int32_t x = 0;
        int32_t y = 0;
    };
    struct Placement {
        int32_t width = 0;
        int32_t height = 0;
        // Lower-left corners, in the order of the sizes given.
        std::vector<Position> positions;
    };

    static std::optional<Placement> Pack(const std::vector<Size>& sizes, int32_t padding,
                                         int32_t maxSize);
};

}  // namespace platform
