// SDL's key codes to the engine's (KeyCode.h); None for keys the game does not know.
#pragma once

#include <SDL_keycode.h>

#include "platform/KeyCode.h"

namespace platform::sdl {

class KeyMap {
public:
    static KeyCode FromSdl(SDL_Keycode key);
};

}  // namespace platform::sdl
