// The frame driver: the engine's main loop, one Step per frame. The front end calls Step with
// the real frame time; headless runs and tests call it with a fixed step.
//
// One frame, in this order:
//   1. Time advances (Time.h) and the input reported since the last frame is latched (Input.h).
//   2. Start of every behaviour enabled since the last frame.
//   3. Fixed steps: as many FixedUpdate calls as whole fixed periods of scaled time have passed
//      (at most 8 per frame; the rest is dropped so a slow frame cannot snowball).
//   4. Update of every live behaviour (the game's Observable clock runs here).
//   5. AfterUpdate hooks, in the order they were added (task resumption, tweens).
//   6. LateUpdate of every live behaviour.
//   7. AfterLateUpdate hooks, in the order they were added (sound upkeep).
//   8. End of frame: nodes whose destruction was asked are destroyed.
// Drawing, when there is a window, happens after Step returns.
//
// A failure raised by a behaviour's hook or by a hook here is logged where it is caught; the
// rest of the frame runs.
#pragma once

#include <functional>

namespace platform {

// Quit hooks run once, in NotifyQuit, after every behaviour heard the quit.
enum class FramePhase { AfterUpdate, AfterLateUpdate, Quit };

class FrameDriver {
public:
    static void Step(float unscaledDelta);

    // The engine's application notifications. Quit is sent once; later calls do nothing.
    static void NotifyQuit();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // The game asks to end; the loop ends after the current frame.
    static void RequestQuit();
    static bool QuitRequested();

    // Returns an id for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    static void ResetForTests();
};

}  // namespace platform
