/*
 * Keeps a pixel buffer only when its length matches its dimensions, so lookups and PNG writing can
 * index it without measuring it again.
 */
#include "platform/sdl/ScreenImage.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/sdl/PngWriter.h"

namespace platform::sdl {

ScreenImage::ScreenImage(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)) {
    // The product is taken in size_t so that large dimensions do not overflow int. A mismatch
    // empties the whole object.
    if (_width <= 0 || _height <= 0 ||
        _rgba.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
        _width = 0;
        _height = 0;
        _rgba.clear();
    }
}

Rgba ScreenImage::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    // Rows are stored top first while y counts from the bottom: in an image 10 high, y = 0 reads
    // row 9.
    const size_t row = static_cast<size_t>(_height - 1 - y);
    const uint8_t* p = &_rgba[(row * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

bool ScreenImage::SavePng(const std::filesystem::path& file) const {
    if (Empty()) {
        Log::Error("capture: nothing was read back to write into " + file.string());
        return false;
    }
    return PngWriter::Write(file, _width, _height, _rgba);
}

}  // namespace platform::sdl
