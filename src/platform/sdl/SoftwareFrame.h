// Draws the scene with SDL's software renderer into memory, without any display: the
// screenshot of `kelvaro --screenshot`, the pixel tests and the drawing benchmark.
//
// For its life the frame is the game's screen (Screen.h: its size, no cut-outs) and the real
// typefaces measure text (MeasurerScope.h); step the frame driver, then Draw, then read pixels
// or save them. Main thread only; one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform::sdl {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

class SoftwareFrame {
public:
    SoftwareFrame(int width, int height);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // False when the renderer could not be made (logged); Draw and SavePng then do nothing.
    bool IsOpen() const;
    int Width() const { return _width; }
    int Height() const { return _height; }

    // The scene as the last frame left it.
    void Draw();
    // A pixel in screen coordinates (origin bottom-left); transparent black outside.
    Rgba PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _width;
    int _height;
};

}  // namespace platform::sdl
