// Encodes 8-bit RGBA pixels as a PNG file (colour type 6, no interlace, zlib-compressed rows
// without filtering). Rows run top to bottom, four bytes per pixel.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class PngEncoder {
public:
    // The file's bytes; empty (and logged) when the size is not positive or the pixel data is
    // not exactly width x height x 4 bytes.
    static std::string EncodeRgba(int32_t width, int32_t height, std::span<const uint8_t> rgba);
};
