// Writes RGBA pixels (8 bits a channel, rows top to bottom) to a PNG file with SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::sdl {

class PngWriter {
public:
    // False (logged) when the size does not match the pixels or the file cannot be written.
    static bool Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba);
};

}  // namespace platform::sdl
