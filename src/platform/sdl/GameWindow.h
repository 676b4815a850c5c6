// The desktop window: resizable, portrait, high-DPI aware, with its renderer (accelerated when
// the system has one, else SDL's software renderer). Its letterbox (Letterbox.h) is the game's
// screen: Refresh sets Screen's size to the viewport whenever the window's size changed.
//
// One window at a time; Current() is the open one (for synthetic input), null otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/ScreenImage.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform::sdl {

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Video must be initialised. False (logged) when no window or renderer could be made.
    bool Open(const std::string& title, bool vsync);
    static GameWindow* Current();

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    uint32_t Id() const { return _id; }
    // Whether presenting waits for the display's refresh.
    bool PresentsWithVsync() const { return _vsync; }
    // The display's refresh rate in Hz (60 when unknown).
    int RefreshRate() const;

    const Letterbox& Box() const { return _box; }
    // Re-reads the window's sizes; true when the screen changed.
    bool Refresh();
    // Clears the window black and points the renderer's viewport at the letterbox.
    void BeginFrame();
    void Present();
    // What has been drawn since BeginFrame inside the letterbox, before Present (after it the
    // drawing buffer's content is undefined). Empty (logged) when the renderer cannot read.
    ScreenImage ReadScreen() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    uint32_t _id = 0;
    bool _vsync = false;
    Letterbox _box;
    int _lastWindow[2] = {0, 0};
    int _lastDrawable[2] = {0, 0};
};

}  // namespace platform::sdl
