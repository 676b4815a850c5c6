/*
 * Keeps the size and safe area in one process-wide state and the resize hook in another, each a
 * function-local static built on first use.
 */
#include "platform/scene/Screen.h"

namespace platform {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Apart from ScreenState: the test reset puts the size back, not the wiring.
Screen::ResizeHook& Hook() {
    static Screen::ResizeHook hook = nullptr;
    return hook;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    s.width = width < 1 ? 1 : width;
    s.height = height < 1 ? 1 : height;
    s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
    // Runs after the size and safe area are stored, so the hook reads the new values: SetSize(0,
    // 500) leaves 1 x 500 here. It runs even when the size did not change.
    if (Screen::ResizeHook hook = Hook()) hook();
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

void Screen::SetResizeHook(ResizeHook hook) { Hook() = hook; }

void Screen::ResetForTests() { State() = ScreenState{}; }

}  // namespace platform
