/*
 * Turns key and mouse reports into state that can be queried per frame. Reports update the held
 * keys at once and collect presses and releases as pending; BeginFrame publishes the pending sets,
 * which then stay fixed until its next call. Mouse buttons are stored as key codes and share the
 * same bits.
 */
#include "platform/scene/Input.h"

#include <bitset>

namespace platform {
namespace {

constexpr int kKeyCount = 512;

struct InputState {
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> pendingDown;
    std::bitset<kKeyCount> pendingUp;
    std::bitset<kKeyCount> down;
    std::bitset<kKeyCount> up;
    Vector2 mouse;
};

InputState& State() {
    static InputState state;
    return state;
}

// Code 0, negative codes and codes from 512 up give -1. Callers must test for it, since bitset's
// operator[] checks no range.
int Index(KeyCode key) {
    int i = static_cast<int>(key);
    return (i > 0 && i < kKeyCount) ? i : -1;
}

// Relies on the button codes following Mouse0 without gaps: button 2 becomes Mouse0 + 2.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool ValidButton(int button) { return button >= 0 && button <= 6; }

}  // namespace

Vector2 Input::MousePosition() { return State().mouse; }

bool Input::GetKey(KeyCode key) {
    int i = Index(key);
    return i >= 0 && State().held[i];
}

bool Input::GetKeyDown(KeyCode key) {
    int i = Index(key);
    return i >= 0 && State().down[i];
}

bool Input::GetKeyUp(KeyCode key) {
    int i = Index(key);
    return i >= 0 && State().up[i];
}

bool Input::AnyKeyDown() { return State().down.any(); }

bool Input::GetMouseButton(int button) { return ValidButton(button) && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && GetKeyUp(MouseKey(button));
}

void Input::ReportKey(KeyCode key, bool pressed) {
    int i = Index(key);
    if (i < 0) return;
    InputState& s = State();
    // Only a change of state counts, so repeated press reports for a held key add no new press. A
    // press and release between two frames set both pending bits, so a quick tap is still seen
    // although held is already false.
    if (pressed && !s.held[i]) s.pendingDown[i] = true;
    if (!pressed && s.held[i]) s.pendingUp[i] = true;
    s.held[i] = pressed;
}

void Input::ReportMouseButton(int button, bool pressed) {
    if (ValidButton(button)) ReportKey(MouseKey(button), pressed);
}

void Input::ReportMousePosition(Vector2 position) { State().mouse = position; }

void Input::BeginFrame() {
    InputState& s = State();
    s.down = s.pendingDown;
    s.up = s.pendingUp;
    s.pendingDown.reset();
    s.pendingUp.reset();
}

void Input::ResetForTests() { State() = InputState{}; }

}  // namespace platform
