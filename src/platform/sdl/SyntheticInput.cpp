#include "platform/sdl/SyntheticInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/GameWindow.h"

namespace platform::sdl {

bool SyntheticInput::PushMouseMove(Vector2 screenPoint) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr) return false;
    Vector2 p = window->Box().ScreenToWindow(screenPoint);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.windowID = window->Id();
    e.motion.which = 0;
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushMouseButton(Vector2 screenPoint, bool pressed) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr) return false;
    Vector2 p = window->Box().ScreenToWindow(screenPoint);
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = window->Id();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushWindowEvent(WindowEvent event) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.timestamp = SDL_GetTicks();
    e.window.windowID = window->Id();
    switch (event) {
        case WindowEvent::Minimised: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
        case WindowEvent::Restored: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
        case WindowEvent::FocusGained: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
        case WindowEvent::FocusLost: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
        case WindowEvent::Close: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
    }
    return SDL_PushEvent(&e) == 1;
}

}  // namespace platform::sdl
