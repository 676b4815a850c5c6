/*
 * Wires the scripted run together at construction: it rewrites the caller's loop settings and,
 * with a capture folder, connects driver and loop to one WindowCapture. The driver reports moments
 * to it, and the loop asks it about drawing.
 */
#include "app/autoplay/WindowAutoplay.h"

#include "app/autoplay/AutoplayDriver.h"

WindowAutoplay::WindowAutoplay(const CommandLine& options, AutoplayDriver& driver,
                               platform::sdl::WindowLoopSettings& settings)
    : _driver(driver) {
    settings.fixedStep = true;
    settings.dt = options.dt;
    settings.presentEvery = options.autoplay.presentEvery;
    if (!options.autoplay.captureDir)
        return;
    _capture = std::make_unique<WindowCapture>(*options.autoplay.captureDir,
                                               options.autoplay.captureUntil);
    // The callbacks borrow this pointer, so they must not run after _capture goes.
    WindowCapture* capture = _capture.get();
    _driver.SetCaptureHook(
        [capture](AutoplayDriver::Moment moment) { return capture->OnMoment(moment); });
    settings.drawWanted = [capture]() { return capture->DrawWanted(); };
    settings.afterDraw = [capture]() { capture->AfterDraw(); };
}

WindowAutoplay::~WindowAutoplay() {
    if (_capture)
        _driver.SetCaptureHook(nullptr);
}
