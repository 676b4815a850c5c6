// Turns SDL's input events into the engine's input (Input.h) and pointer events (EventSystem.h).
//
// - Mouse: the position in screen pixels feeds Input; the left button drives the pointer
//   (press, drag, release; enter and exit follow the pointer while it is over the viewport,
//   and leaving the viewport without a press ends the hover). Every button feeds Input.
// - Touch: the first finger down drives the pointer and counts as mouse button 0 (the engine's
//   mouse simulation); further fingers are ignored until it lifts. SDL's mouse events made from
//   touches are ignored, so a tap is not seen twice.
// - Keys: presses and releases feed Input (repeats do not); every press, repeats included, also
//   goes to the selected node as an editing key. Text typed or committed by an input method
//   goes to the selected node as text.
// - Text input is on while an input field has the focus, with the input method's candidate
//   window placed at the field (UpdateTextInput, once a frame).
#pragma once

#include <cstdint>

union SDL_Event;

namespace platform::sdl {

class GameWindow;

class EventTranslator {
public:
    explicit EventTranslator(const GameWindow& window);

    // True when the event was input (and handled).
    bool Handle(const SDL_Event& event);
    void UpdateTextInput();

private:
    const GameWindow& _window;
    bool _fingerDown = false;
    int64_t _finger = 0;
    bool _textInput = false;
};

}  // namespace platform::sdl
