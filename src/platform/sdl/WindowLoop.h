// The game's frame loop in a desktop window (GameWindow.h): SDL's events, one frame of the frame
// driver, the caller's check, then the frame drawn and shown.
//
// - Time: an open-ended run steps by the real time between frames (at most 1/3 s, so a stall
//   does not leap the game ahead) at the display's refresh; a bounded run (frames, or
//   fixedStep: a scripted player's run, which ends itself) steps the fixed dt and goes as fast
//   as it can, without vsync or delay.
// - Drawing: one frame in presentEvery is drawn and shown (the first always), and any frame
//   for which drawWanted answers true; events are read and the game steps on every frame.
//   afterDraw runs on each drawn frame before it is shown, when GameWindow::Current()->
//   ReadScreen() gives what was drawn.
// - Application notifications: minimising sends pause(true) and stops the frames until the
//   window is restored, which sends pause(false) and does not count the time away as a frame;
//   focus changes send focus; closing the window (or SIGINT) ends the loop. The caller sends
//   the quit notification once the loop is over.
// - Input between frames (EventTranslator.h); text measured with the real typefaces while the
//   loop runs (MeasurerScope.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

struct WindowLoopSettings {
    std::string title = "Kelvaro";
    // Frames to run; none: until the window closes or the game asks to quit.
    std::optional<int64_t> frames;
    // The fixed step of a bounded run, in seconds.
    float dt = 1.0f / 60.0f;
    // Bounded without a frame budget: the fixed step, unpaced, until afterFrame or a quit ends it.
    bool fixedStep = false;
    // Draw one frame in this many (values below 1 count as 1).
    int64_t presentEvery = 1;
    // Asked after afterFrame; true draws this frame whatever presentEvery says.
    std::function<bool()> drawWanted = nullptr;
    // Runs on every drawn frame, after drawing and before it is shown.
    std::function<void()> afterDraw = nullptr;
};

class WindowLoop {
public:
    // Whether a display is named in the environment (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayNamed();

    // Runs the loop; afterFrame runs after every frame's Step and ends the loop by returning
    // false. False when no window could be opened (logged; no frame ran).
    static bool Run(const WindowLoopSettings& settings, const std::function<bool()>& afterFrame);
};

}  // namespace platform::sdl
