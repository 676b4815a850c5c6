// How the scripted player's hand reaches the game: a press, moves, a release and typed text at
// screen positions (pixels, origin bottom-left), as a person's would. Headless the events go
// straight to the UI's event system; in a window they go through the window's own event queue
// and are read at the start of the next frame.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Vector2.h"

class AutoplayInput {
public:
    virtual ~AutoplayInput() = default;
    virtual void Press(platform::Vector2 screenPosition) = 0;
    virtual void Move(platform::Vector2 screenPosition) = 0;
    virtual void Release(platform::Vector2 screenPosition) = 0;
    virtual void Type(std::string_view utf8) = 0;

    // Straight into EventSystem: for runs without a window.
    static std::unique_ptr<AutoplayInput> Headless();
    // Into the open window's event queue (sdl::SyntheticInput).
    static std::unique_ptr<AutoplayInput> Window();
};
