/*
 * Opens a resizable portrait window with a renderer and keeps a 9:16 letterbox in step with its
 * size. Open has to succeed before the frame calls, since Refresh, BeginFrame, Present and
 * ReadScreen use the window and renderer without testing for null. Refresh recomputes the box and
 * passes its size on to Screen; BeginFrame aims the renderer at that box, and ReadScreen sizes its
 * buffer from it. One process-wide pointer records the window that opened last.
 */
#include "platform/sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Screen.h"

namespace platform::sdl {
namespace {

GameWindow*& CurrentWindow() {
    static GameWindow* current = nullptr;
    return current;
}

}  // namespace

GameWindow::~GameWindow() {
    // A window that failed to open never became current, so the test keeps its destruction from
    // clearing another window's entry.
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
    // The renderer draws into the window, so it goes first. Either can be null here when Open
    // stopped halfway; Open leaves that clean-up to this destructor.
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
}

GameWindow* GameWindow::Current() {
    return CurrentWindow();
}

bool GameWindow::Open(const std::string& title, bool vsync) {
    // A portrait window nine tenths of the display's usable height, at most 960 points high.
    int height = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // With 1000 usable points the height is 900 and the width 900 * 9 / 16 = 506; with 1200
        // the 960 limit holds and the width is 540.
        height = std::min(height, usable.h * 9 / 10);
    }
    height = std::max(height, 320);
    int width = height * 9 / 16;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        Log::Warning(std::string("window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    _id = SDL_GetWindowID(_window);
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync)
        flags |= SDL_RENDERER_PRESENTVSYNC;
    _renderer = SDL_CreateRenderer(_window, -1, flags);
    if (_renderer == nullptr) {
        Log::Info(std::string("window: no accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        // The failed accelerated attempt left the pointer null, so it can be filled again. The
        // vsync request is not repeated for the software renderer.
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        Log::Warning(std::string("window: cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        // Read back from the renderer, because asking for vsync does not guarantee it. If the
        // query fails the value stays false.
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("window: drawing with the ") + info.name + " renderer");
    }
    // Set only once both window and renderer exist, so Current never hands out a half-open window.
    CurrentWindow() = this;
    Refresh();
    return true;
}

int GameWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL reports a negative index on failure; the max below turns that into display 0.
    int display = _window != nullptr ? SDL_GetWindowDisplayIndex(_window) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

bool GameWindow::Refresh() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (SDL_GetRendererOutputSize(_renderer, &dw, &dh) != 0) {
        // Without an output size, one point is taken as one pixel.
        dw = w;
        dh = h;
    }
    if (w == _lastWindow[0] && h == _lastWindow[1] && dw == _lastDrawable[0] &&
        dh == _lastDrawable[1]) {
        return false;
    }
    _lastWindow[0] = w;
    _lastWindow[1] = h;
    _lastDrawable[0] = dw;
    _lastDrawable[1] = dh;
    _box = Letterbox(w, h, dw, dh);
    // The box can move while its size stays the same: widening a 540 x 960 window to 600 x 960
    // only adds 30-pixel bars. The new box is kept, but the result is false because Screen is
    // unaffected.
    if (Screen::Width() == _box.ViewportWidth() && Screen::Height() == _box.ViewportHeight()) {
        return false;
    }
    Screen::SetSize(_box.ViewportWidth(), _box.ViewportHeight());
    return true;
}

void GameWindow::BeginFrame() {
    // The full output is cleared to black first; what lies outside the viewport set afterwards
    // remains as the bars.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_Rect viewport{_box.ViewportX(), _box.ViewportY(), _box.ViewportWidth(),
                      _box.ViewportHeight()};
    SDL_RenderSetViewport(_renderer, &viewport);
    // The clip rectangle is relative to the viewport: nothing spills onto the bars.
    SDL_Rect clip{0, 0, _box.ViewportWidth(), _box.ViewportHeight()};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void GameWindow::Present() {
    SDL_RenderPresent(_renderer);
}

ScreenImage GameWindow::ReadScreen() const {
    const int width = _box.ViewportWidth();
    const int height = _box.ViewportHeight();
    // Four bytes per pixel with no row padding, matching the pitch of width * 4 passed below.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Null reads the renderer's viewport, which BeginFrame set to the letterbox.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        Log::Error(std::string("window: cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return ScreenImage(width, height, std::move(rgba));
}

}  // namespace platform::sdl
