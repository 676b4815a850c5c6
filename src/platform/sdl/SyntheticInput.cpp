/*
 * Turns screen points, text, keys and window changes into SDL events addressed to the current
 * window and queues them; they take effect only when the queue is polled. Each method returns
 * false before queuing anything if there is no current window. Points are converted with the
 * window's box at the time of the call, so one pushed before a resize is not converted again
 * afterwards.
 */
#include "platform/sdl/SyntheticInput.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/KeyMap.h"

namespace platform::sdl {

bool SyntheticInput::PushMouseMove(Vector2 screenPoint) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr)
        return false;
    Vector2 p = window->Box().ScreenToWindow(screenPoint);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.windowID = window->Id();
    e.motion.which = 0;
    // SDL takes whole window pixels here, so the point is rounded to the nearest one: 10.6 becomes
    // 11, where a plain cast would give 10.
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    // SDL_PushEvent answers 1 when the event was queued, 0 when an event filter dropped it and a
    // negative value on error; only the first counts as success.
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushMouseButton(Vector2 screenPoint, bool pressed) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr)
        return false;
    Vector2 p = window->Box().ScreenToWindow(screenPoint);
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = window->Id();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    // Each press is reported as a single click, so two quick calls do not add up to a double click
    // in the event itself.
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushFinger(Vector2 screenPoint, bool down) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr)
        return false;
    Vector2 p = window->Box().ScreenToWindow(screenPoint);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    // The size is a divisor below, so a window without an area is refused.
    if (w <= 0 || h <= 0)
        return false;
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.timestamp = SDL_GetTicks();
    // Down and up carry the same touch and finger numbers, which lets a reader pair them as one
    // contact. A second simultaneous finger cannot be expressed this way.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    // Finger positions are fractions of the window, unlike mouse positions: x = 320 in a window
    // 640 wide gives 0.5.
    e.tfinger.x = p.x / static_cast<float>(w);
    e.tfinger.y = p.y / static_cast<float>(h);
    e.tfinger.pressure = down ? 1.0f : 0.0f;
    e.tfinger.windowID = window->Id();
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushText(std::string_view utf8) {
    GameWindow* window = GameWindow::Current();
    // One byte of the fixed SDL buffer is kept for the terminator, so text that would exactly fill
    // it is refused too, not cut in the middle of a character.
    if (window == nullptr || utf8.size() >= SDL_TEXTINPUTEVENT_TEXT_SIZE)
        return false;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    e.text.windowID = window->Id();
    std::memcpy(e.text.text, utf8.data(), utf8.size());
    // A string_view need not end in a zero byte, so the terminator is written by hand.
    e.text.text[utf8.size()] = '\0';
    return SDL_PushEvent(&e) == 1;
}

bool SyntheticInput::PushKey(KeyCode key, bool pressed) {
    GameWindow* window = GameWindow::Current();
    SDL_Keycode sym = KeyMap::ToSdl(key);
    if (window == nullptr || sym == SDLK_UNKNOWN)
        return false;
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.windowID = window->Id();
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    // The scancode is looked up from the key symbol through the current keyboard layout, so both
    // describe the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    return SDL_PushEvent(&e) == 1;
}

// Only the report is queued; the window itself is not minimised, focused or closed by it.
// WindowLoop answers Close by ending its loop.
bool SyntheticInput::PushWindowEvent(WindowEvent event) {
    GameWindow* window = GameWindow::Current();
    if (window == nullptr)
        return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.timestamp = SDL_GetTicks();
    e.window.windowID = window->Id();
    switch (event) {
        case WindowEvent::Minimised:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowEvent::Restored:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case WindowEvent::FocusGained:
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case WindowEvent::FocusLost:
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowEvent::Close:
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            break;
    }
    return SDL_PushEvent(&e) == 1;
}

}  // namespace platform::sdl
