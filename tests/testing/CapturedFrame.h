// One picture of a scripted run's --capture folder, for checks of what a player saw: <name>.png
// (the game's screen, origin bottom-left as the game counts) and <name>.json (the shown nodes'
// screen rectangles). Loaded() is false when either file is missing or damaged.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/PngDecoder.h"
#include "platform/base/FileSystem.h"

struct CaptureColour {
    int r = 0, g = 0, b = 0;
};

// A screen rectangle in whole pixels: [x0, x1) x [y0, y1).
struct CaptureBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

class CapturedFrame {
public:
    CapturedFrame(const std::filesystem::path& dir, const std::string& name) {
        auto png = platform::FileSystem::ReadFile(dir / (name + ".png"));
        auto json = platform::FileSystem::ReadFile(dir / (name + ".json"));
        if (!png || !json)
            return;
        _image = platform::PngDecoder::DecodeRgba(*png);
        auto parsed = nlohmann::json::parse(*json, nullptr, false);
        if (!_image || parsed.is_discarded() || !parsed.contains("nodes")) {
            _image.reset();
            return;
        }
        _nodes = parsed["nodes"];
    }

    bool Loaded() const { return _image.has_value(); }
    int Width() const { return _image ? _image->width : 0; }
    int Height() const { return _image ? _image->height : 0; }

    // The first shown node whose path ends with the given ending ("/" + name counts whole
    // names only), in hierarchy order.
    std::optional<CaptureBox> Box(const std::string& pathEnd) const {
        for (const auto& node : _nodes) {
            const std::string path = node.value("path", "");
            const std::string suffix = "/" + pathEnd;
            const bool match = path == pathEnd || (path.size() > suffix.size() &&
                                                   path.compare(path.size() - suffix.size(),
                                                                suffix.size(), suffix) == 0);
            if (!match)
                continue;
            const auto& r = node["rect"];
            const float x = r[0], y = r[1], w = r[2], h = r[3];
            return CaptureBox{static_cast<int>(std::ceil(x)), static_cast<int>(std::ceil(y)),
                              static_cast<int>(std::floor(x + w)),
                              static_cast<int>(std::floor(y + h))};
        }
        return std::nullopt;
    }

    CaptureColour PixelAt(int x, int y) const {
        if (!_image || x < 0 || y < 0 || x >= _image->width || y >= _image->height)
            return {};
        const size_t row = static_cast<size_t>(_image->height - 1 - y);
        const uint8_t* p =
            &_image->rgba[(row * static_cast<size_t>(_image->width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    static bool Near(CaptureColour p, CaptureColour c, int tolerance) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
               std::abs(p.b - c.b) <= tolerance;
    }

    // The share of the box's pixels for which the test holds.
    template <typename Test>
    double Share(const CaptureBox& box, Test test) const {
        long hits = 0, all = 0;
        for (int y = std::max(0, box.y0); y < std::min(Height(), box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(Width(), box.x1); ++x) {
                ++all;
                hits += test(PixelAt(x, y)) ? 1 : 0;
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(all);
    }
    double Share(const CaptureBox& box, CaptureColour c, int tolerance) const {
        return Share(box, [&](CaptureColour p) { return Near(p, c, tolerance); });
    }
    // The mean colour of the box.
    CaptureColour Mean(const CaptureBox& box) const {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = std::max(0, box.y0); y < std::min(Height(), box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(Width(), box.x1); ++x) {
                const CaptureColour p = PixelAt(x, y);
                r += p.r, g += p.g, b += p.b, ++n;
            }
        }
        if (n == 0)
            return {};
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }

private:
    std::optional<platform::PngDecoder::Image> _image;
    nlohmann::json _nodes = nlohmann::json::array();
};
