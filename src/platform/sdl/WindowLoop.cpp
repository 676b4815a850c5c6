/*
 * Runs the game in a window: each turn drains SDL's events, advances the game by one step and, on
 * the turns that present, draws and shows the scene. Events go to the input translator first and
 * then to the window handling, which leaves flags in LoopState for the loop to act on. A run with
 * a frame count or a fixed step uses the given time step and does not wait; otherwise real time
 * drives the game, paced by vsync or by sleeping. Run sets up its objects so that each comes after
 * those it depends on, and they are torn down in reverse.
 */
#include "platform/sdl/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/assets/Settings.h"
#include "platform/base/Browser.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/LeakSuppressions.h"
#include "platform/sdl/MeasurerScope.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TtfTextMeasurer.h"

namespace platform::sdl {
namespace {

// The longest time one real-time step may cover, in seconds: after a stall of 2 s the game moves
// on by a third of a second rather than making one huge step.
constexpr double kLongestFrame = 1.0 / 3.0;

// A variable that is set but empty counts as not set.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Video up for the loop's life.
class VideoSubsystem {
public:
    VideoSubsystem() { _ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~VideoSubsystem() {
        // Only a successful init is given back, as SDL counts the users of each subsystem.
        if (_ok)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last user of SDL cleans up what the subsystems leave behind.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    bool Ok() const { return _ok; }

private:
    bool _ok = false;
};

// What the event handlers report to the loop. They only raise quit and resized; the loop acts on
// them once the queue is empty.
struct LoopState {
    bool quit = false;
    bool minimised = false;
    bool resized = false;
};

void HandleWindowEvent(const SDL_WindowEvent& w, const GameWindow& window, LoopState& state) {
    if (w.windowID != window.Id())
        return;
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag lets each pause through once, however often the event repeats.
            if (!state.minimised) {
                state.minimised = true;
                FrameDriver::NotifyPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // These events also arrive for a window that was never minimised, for example when it
            // is first shown, so the game is told to resume only after a pause.
            if (state.minimised) {
                state.minimised = false;
                FrameDriver::NotifyPause(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FrameDriver::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FrameDriver::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // A drag can queue many size events; marking them leads to a single Refresh before the
            // next step.
            state.resized = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            state.quit = true;
            break;
        default:
            break;
    }
}

void Dispatch(const SDL_Event& e, const GameWindow& window, EventTranslator& input,
              LoopState& state) {
    // An event the translator claims goes no further, so it never reaches the quit and window
    // handling below.
    if (input.Handle(e))
        return;
    switch (e.type) {
        case SDL_QUIT:
            state.quit = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, window, state);
            break;
        default:
            break;
    }
}

}  // namespace

bool WindowLoop::DisplayNamed() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

// False means that video or the window could not be set up and no frame ran. True means the loop
// was entered, whichever way it ended.
bool WindowLoop::Run(const WindowLoopSettings& settings, const std::function<bool()>& afterFrame) {
    (void)LeakSuppressions::List();
    VideoSubsystem video;
    if (!video.Ok()) {
        Log::Warning(std::string("window: no video: ") + SDL_GetError());
        return false;
    }
    // Either setting makes the run independent of the clock: settings.dt is used for each step and
    // the pacing at the end of the loop is skipped.
    const bool bounded = settings.frames.has_value() || settings.fixedStep;
    // Used as a divisor below, so it must be at least 1.
    const int64_t presentEvery = std::max<int64_t>(1, settings.presentEvery);
    GameWindow window;
    if (!window.Open(settings.title, !bounded))
        return false;

    // Sound for as long as the window is open; without a device the game plays silently.
    std::unique_ptr<MixerAudioBackend::Device> audio = MixerAudioBackend::Open();
    auto fonts = std::make_shared<FontCache>();
    auto measurer = std::make_shared<TtfTextMeasurer>(fonts);
    std::unique_ptr<MeasurerScope> scope;
    if (fonts->Ok())
        scope = std::make_unique<MeasurerScope>(measurer);
    // Declared after the window, so its textures are destroyed while the window's renderer still
    // exists.
    SceneRenderer scene(window.Renderer(), fonts, measurer);
    EventTranslator input(window);
    SDL_StopTextInput();  // on by default on the desktop; on only while a field has the focus
    // Pages open in the system's browser while the window is up: SDL hands the address over as
    // one argument, no shell in between. Tests and scripted runs keep the browser shut.
    Browser::SetLauncher([](const std::string& url) {
        if (Settings::GetString("OpenUrlInBrowser", "true") == "false") {
            Log::Info("OpenUrl: the browser is kept shut (\"OpenUrlInBrowser\" is false)");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning(std::string("OpenUrl: the system browser did not start: ") + SDL_GetError());
    });
    // Takes the launcher back on leaving Run, by whichever path.
    struct LauncherScope {
        ~LauncherScope() { Browser::SetLauncher(nullptr); }
    } launcherScope;

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Seconds per frame at the display's rate: 60 Hz gives about 0.0167. A rate of 0 is treated as
    // 1, which avoids dividing by zero.
    const double pace = 1.0 / std::max(1, window.RefreshRate());
    Uint64 last = SDL_GetPerformanceCounter();
    LoopState state;
    for (int64_t frame = 0; !settings.frames || frame < *settings.frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Dispatch(e, window, input, state);
        if (state.minimised && !state.quit) {
            // Nothing to show: sleep in SDL until the window comes back.
            while (state.minimised && !state.quit && SDL_WaitEvent(&e)) {
                Dispatch(e, window, input, state);
            }
            // The clock restarts so that the time spent asleep is not counted as game time.
            last = SDL_GetPerformanceCounter();
        }
        if (state.quit)
            break;
        if (state.resized) {
            window.Refresh();
            state.resized = false;
        }

        Uint64 now = SDL_GetPerformanceCounter();
        double real = static_cast<double>(now - last) / frequency;
        last = now;
        float dt = bounded ? settings.dt : static_cast<float>(std::min(real, kLongestFrame));
        FrameDriver::Step(dt);
        // The callback can end the run before this frame is drawn, whereas QuitRequested is looked
        // at only after drawing.
        if (!afterFrame())
            break;
        input.UpdateTextInput();

        const bool wanted = settings.drawWanted && settings.drawWanted();
        // With presentEvery = 3, frames 0, 3 and 6 are shown, and those in between only when
        // drawWanted asks for them. Skipped frames are still stepped in full.
        if (frame % presentEvery == 0 || wanted) {
            window.BeginFrame();
            scene.Draw();
            // Runs before Present because SDL does not promise that the back buffer keeps its
            // contents afterwards, so a readback has to happen here.
            if (settings.afterDraw)
                settings.afterDraw();
            window.Present();
        }
        if (FrameDriver::QuitRequested())
            break;

        // Without vsync nothing else holds the loop back. The time since this frame's start is
        // taken off the target: at 60 Hz, after 5 ms of work, it sleeps 11 ms, the fraction being
        // cut off.
        if (!bounded && !window.PresentsWithVsync()) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
            if (spent < pace)
                SDL_Delay(static_cast<Uint32>((pace - spent) * 1000.0));
        }
    }
    SDL_StopTextInput();
    return true;
}

}  // namespace platform::sdl
