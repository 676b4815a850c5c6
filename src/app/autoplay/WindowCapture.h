// The window pictures of a scripted run (--capture DIR): at each moment the autoplay reports,
// the frame is drawn (whatever --present-every says), read back from the window before it is
// shown and written as <name>.png with <name>.json, the shown nodes' screen rectangles
// (ShownNodes.h). Names: title (the title panel on top), fight (five seconds into the first
// fight), death (the first settlement), menu (the main menu after it). Each is written once.
//
// With --capture-until fight, the game is asked to quit once fight.png and its .json are
// written; the autoplay then ends with exit 0. A picture that cannot be written is logged (an
// error line, which the autoplay reports) and not tried again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayDriver.h"

class WindowCapture {
public:
    WindowCapture(std::filesystem::path dir, std::optional<std::string> until);

    static const char* FileName(AutoplayDriver::Moment moment);

    // The autoplay's capture hook: notes the moment for the next drawn frame. Always true.
    bool OnMoment(AutoplayDriver::Moment moment);
    // The window loop's questions: whether this frame must be drawn; after drawing it, the
    // picture taken.
    bool DrawWanted() const { return _pending.has_value(); }
    void AfterDraw();

    bool Written(AutoplayDriver::Moment moment) const;

private:
    std::filesystem::path _dir;
    std::optional<std::string> _until;
    std::optional<AutoplayDriver::Moment> _pending;
    unsigned _written = 0;
};
