// Decodes PNG files into 8-bit RGBA pixels, rows top to bottom: 8 bits per channel, grey,
// grey with alpha, RGB or RGBA, not interlaced (what our generators write). Anything else, and
// any damaged file, gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class PngDecoder {
public:
    struct Image {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> rgba;
    };

    static std::optional<Image> DecodeRgba(std::string_view bytes);
};

}  // namespace platform
