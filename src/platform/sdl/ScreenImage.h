// The game's screen as it was drawn in one frame, read back from the renderer: 8-bit RGBA
// pixels of the letterboxed picture only (no bars), for captures of a scripted run.
//
// Coordinates are screen pixels with the origin at the lower-left, as everywhere else in the
// game; outside the image PixelAt answers transparent black. An empty image (a failed read) has
// no pixels and SavePng refuses it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl/SoftwareFrame.h"

namespace platform::sdl {

class ScreenImage {
public:
    ScreenImage() = default;
    // rgba: width x height x 4 bytes, rows top to bottom.
    ScreenImage(int width, int height, std::vector<uint8_t> rgba);

    bool Empty() const { return _width <= 0 || _height <= 0; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba PixelAt(int x, int y) const;
    // False (logged) when the image is empty or the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _rgba;
};

}  // namespace platform::sdl
