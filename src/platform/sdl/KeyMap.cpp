/*
 * Translates key codes between SDL and the engine without keeping state. FromSdl holds the
 * mapping: equal-numbered ranges first, then a switch, then the function keys by offset. ToSdl
 * inverts it by running candidate SDL keys through FromSdl, so a new key in the switch also needs
 * an entry in ToSdl's list.
 */
#include "platform/sdl/KeyMap.h"

namespace platform::sdl {

KeyCode KeyMap::FromSdl(SDL_Keycode key) {
    // Letters, digits and the ASCII control keys have the same numbers on both sides.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        // The cast relies on the shared numbering: SDLK_a is 97, the code of 'a', and becomes the
        // KeyCode with value 97.
        return static_cast<KeyCode>(key);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        // Both Enter keys give Return, so the keypad one cannot be recovered on the way back.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Needs F1 to F12 to be consecutive in both enumerations: SDLK_F5 lies 4 past SDLK_F1 and
        // becomes F1 + 4.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // Keys matched by none of the steps above, such as punctuation, end here.
    return KeyCode::None;
}

SDL_Keycode KeyMap::ToSdl(KeyCode key) {
    const int code = static_cast<int>(key);
    // Every other key the game names is one of these; going back through FromSdl keeps the two
    // directions from drifting apart.
    if (key == KeyCode::None || code >= static_cast<int>(KeyCode::Mouse0))
        return SDLK_UNKNOWN;
    // These ranges must mirror the first test in FromSdl, because the list below holds no letters
    // or digits.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
        return code;
    static constexpr SDL_Keycode kOthers[] = {
        SDLK_BACKSPACE, SDLK_TAB,   SDLK_RETURN, SDLK_PAUSE,    SDLK_ESCAPE, SDLK_SPACE,
        SDLK_DELETE,    SDLK_UP,    SDLK_DOWN,   SDLK_RIGHT,    SDLK_LEFT,   SDLK_INSERT,
        SDLK_HOME,      SDLK_END,   SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_RSHIFT, SDLK_LSHIFT,
        SDLK_RCTRL,     SDLK_LCTRL, SDLK_RALT,   SDLK_LALT,     SDLK_F1,     SDLK_F2,
        SDLK_F3,        SDLK_F4,    SDLK_F5,     SDLK_F6,       SDLK_F7,     SDLK_F8,
        SDLK_F9,        SDLK_F10,   SDLK_F11,    SDLK_F12};
    // The first match wins. SDLK_KP_ENTER is not listed, so Return comes back as SDLK_RETURN. A
    // key that matches nothing gives SDLK_UNKNOWN.
    for (SDL_Keycode sym : kOthers) {
        if (FromSdl(sym) == key)
            return sym;
    }
    return SDLK_UNKNOWN;
}

}  // namespace platform::sdl
