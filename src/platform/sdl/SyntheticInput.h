// Input and window events put into SDL's own event queue, as the system would deliver it, for the
// open window (GameWindow.h): automation and the tests that drive a real window. The events are
// read at the start of the next frame like any other.
#pragma once

#include <string_view>

#include "platform/base/Vector2.h"
#include "platform/scene/KeyCode.h"

namespace platform::sdl {

class SyntheticInput {
public:
    enum class WindowEvent { Minimised, Restored, FocusGained, FocusLost, Close };

    // A point in screen pixels (origin bottom-left). False when no window is open or the queue
    // refused the event.
    static bool PushMouseMove(Vector2 screenPoint);
    static bool PushMouseButton(Vector2 screenPoint, bool pressed);
    // One finger of a touch screen, down or up.
    static bool PushFinger(Vector2 screenPoint, bool down);
    // Text committed by the keyboard or an input method, in UTF-8 (at most 31 bytes).
    static bool PushText(std::string_view utf8);
    // A key press or release; None is refused.
    static bool PushKey(KeyCode key, bool pressed);
    // What the window manager would report about the window.
    static bool PushWindowEvent(WindowEvent event);
};

}  // namespace platform::sdl
