/*
 * Packs rectangles into the smallest power-of-two area where a simple shelf layout fits. Pack
 * sorts the rectangles once, then tries the candidate sizes from small to large with TryShelves.
 */
#include "platform/assets/RectPacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace platform {
namespace {

bool TryShelves(const std::vector<RectPacker::Size>& sizes, const std::vector<size_t>& order,
                int32_t padding, int32_t width, int32_t height,
                std::vector<RectPacker::Position>& positions) {
    int32_t x = padding;
    int32_t y = padding;
    int32_t shelf = 0;
    for (size_t i : order) {
        const RectPacker::Size& s = sizes[i];
        // Starts a new shelf below the tallest item of the current one. With padding 1, two 3x3
        // items in width 8 land at (1,1) and (1,5), as 5 + 3 + 1 = 9 is too wide.
        if (x + s.width + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        // The width is tested again because an item may be too wide even for an empty shelf.
        if (x + s.width + padding > width || y + s.height + padding > height) return false;
        positions[i] = {x, y};
        x += s.width + padding;
        shelf = std::max(shelf, s.height);
    }
    return true;
}

}  // namespace

std::optional<RectPacker::Placement> RectPacker::Pack(const std::vector<Size>& sizes,
                                                      int32_t padding, int32_t maxSize) {
    padding = std::max(padding, 0);
    for (const Size& s : sizes) {
        if (s.width <= 0 || s.height <= 0) return std::nullopt;
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, so later items on a shelf don't make it higher.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    std::vector<Size> candidates;
    for (int32_t w = 1; w <= maxSize; w *= 2) {
        for (int32_t h = 1; h <= maxSize; h *= 2) candidates.push_back({w, h});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Size& a, const Size& b) {
        int64_t areaA = int64_t{a.width} * a.height;
        int64_t areaB = int64_t{b.width} * b.height;
        if (areaA != areaB) return areaA < areaB;
        // Among equal areas the squarer one goes first: 4x4 before 2x8.
        return std::abs(a.width - a.height) < std::abs(b.width - b.height);
    });
    Placement placement;
    placement.positions.resize(sizes.size());
    for (const Size& c : candidates) {
        // A failed try may leave some positions behind; a successful one overwrites them all.
        if (TryShelves(sizes, order, padding, c.width, c.height, placement.positions)) {
            placement.width = c.width;
            placement.height = c.height;
            return placement;
        }
    }
    return std::nullopt;
}

}  // namespace platform
