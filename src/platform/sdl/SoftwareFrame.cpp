/*
 * Builds a drawing chain in memory, where a surface holds the pixels, a software renderer paints
 * into them and a scene renderer issues the drawing. The constructor makes the links in that order
 * and stops at the first one missing, so the presence of the scene tells whether the whole chain
 * exists. Draw must come before reading: PixelAt and SavePng look straight at the surface memory
 * and draw nothing themselves.
 */
#include "platform/sdl/SoftwareFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/MeasurerScope.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TtfTextMeasurer.h"

namespace platform::sdl {

struct SoftwareFrame::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<FontCache> fonts;
    std::shared_ptr<TtfTextMeasurer> measurer;
    std::unique_ptr<MeasurerScope> scope;
    std::unique_ptr<SceneRenderer> scene;

    ~Impl() {
        // The scene's textures belong to the renderer, the renderer draws on the surface.
        scene.reset();
        scope.reset();
        if (renderer != nullptr)
            SDL_DestroyRenderer(renderer);
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
};

// Sizes below 1 are raised to 1, and the screen gets the same corrected size as the surface, so
// layout and pixels agree.
SoftwareFrame::SoftwareFrame(int width, int height)
    : _impl(std::make_unique<Impl>()), _width(std::max(1, width)), _height(std::max(1, height)) {
    Screen::SetSize(_width, _height);
    _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_impl->surface != nullptr)
        _impl->renderer = SDL_CreateSoftwareRenderer(_impl->surface);
    // One test covers both failures: without a surface the renderer was never attempted and is
    // still null.
    if (_impl->renderer == nullptr) {
        Log::Error(std::string("software frame: no renderer: ") + SDL_GetError());
        return;
    }
    _impl->fonts = std::make_shared<FontCache>();
    _impl->measurer = std::make_shared<TtfTextMeasurer>(_impl->fonts);
    // Without a usable font the measurer is not put in force, though the scene still receives it.
    if (_impl->fonts->Ok())
        _impl->scope = std::make_unique<MeasurerScope>(_impl->measurer);
    _impl->scene = std::make_unique<SceneRenderer>(_impl->renderer, _impl->fonts, _impl->measurer);
}

SoftwareFrame::~SoftwareFrame() = default;

bool SoftwareFrame::IsOpen() const {
    return _impl->scene != nullptr;
}

void SoftwareFrame::Draw() {
    if (!IsOpen())
        return;
    // A null rectangle means the whole surface, the viewport the scene renderer expects to find
    // set.
    SDL_RenderSetViewport(_impl->renderer, nullptr);
    _impl->scene->Draw();
    // SDL may hold drawing commands back in a batch; until the flush they need not have reached
    // the surface that PixelAt reads.
    SDL_RenderFlush(_impl->renderer);
}

Rgba SoftwareFrame::PixelAt(int x, int y) const {
    SDL_Surface* s = _impl->surface;
    if (s == nullptr || x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    int row = _height - 1 - y;
    const auto* pixels = static_cast<const uint8_t*>(s->pixels);
    // Rows are stepped by the pitch because SDL may pad them beyond width x 4 bytes.
    Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * s->pitch + x * 4);
    Rgba c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SoftwareFrame::SavePng(const std::filesystem::path& file) const {
    if (!IsOpen())
        return false;
    if (IMG_SavePNG(_impl->surface, file.c_str()) != 0) {
        Log::Error("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::sdl
