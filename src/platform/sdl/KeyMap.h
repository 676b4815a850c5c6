// SDL's key codes to the engine's (KeyCode.h) and back; None for keys the game does not know.
#pragma once

#include <SDL_keycode.h>

#include "platform/scene/KeyCode.h"

namespace platform::sdl {

class KeyMap {
public:
    static KeyCode FromSdl(SDL_Keycode key);
    // SDLK_UNKNOWN for None and the mouse buttons.
    static SDL_Keycode ToSdl(KeyCode key);
};

}  // namespace platform::sdl
