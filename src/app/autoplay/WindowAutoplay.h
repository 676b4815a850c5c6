// The scripted player in a window: for its life the window loop runs as a bounded run (the
// fixed --dt, no vsync, no delay), draws one frame in --present-every, and, with --capture DIR,
// takes the autoplay's pictures (WindowCapture.h) through the driver's capture hook, which it
// takes back when it goes.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/autoplay/WindowCapture.h"
#include "platform/sdl/WindowLoop.h"

class AutoplayDriver;

class WindowAutoplay {
public:
    WindowAutoplay(const CommandLine& options, AutoplayDriver& driver,
                   platform::sdl::WindowLoopSettings& settings);
    ~WindowAutoplay();
    WindowAutoplay(const WindowAutoplay&) = delete;
    WindowAutoplay& operator=(const WindowAutoplay&) = delete;

private:
    AutoplayDriver& _driver;
    std::unique_ptr<WindowCapture> _capture;
};
