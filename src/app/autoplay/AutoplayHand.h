// The scripted player's hand: gestures (a tap, a drag, typed text) broken into the presses,
// moves and releases a person's finger makes, one step per frame, through an AutoplayInput.
// A tap is a press and, a frame later, its release; a drag presses, moves in even steps over a
// few frames and releases at the end.
#pragma once

#include <deque>
#include <string>

#include "platform/base/Vector2.h"

class AutoplayInput;

class AutoplayHand {
public:
    void Tap(platform::Vector2 at);
    void Drag(platform::Vector2 from, platform::Vector2 to);
    void Type(std::string text);

    // True while a gesture has steps left.
    bool Busy() const { return !_steps.empty(); }
    // The next step of the gesture under way, through input (nothing when idle).
    void Step(AutoplayInput& input);

private:
    struct Move {
        enum class Kind { Press, Move, Release, Type } kind;
        platform::Vector2 at;
        std::string text;
    };
    std::deque<Move> _steps;
};
