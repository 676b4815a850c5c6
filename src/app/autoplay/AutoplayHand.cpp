/*
 * Turns gestures into a first-in, first-out queue of small steps and plays one of them per Step
 * call, so gestures queued together run one after another without mixing.
 */
#include "app/autoplay/AutoplayHand.h"

#include <utility>

#include "app/autoplay/AutoplayInput.h"

namespace {

// Frames a drag takes between its press and its release.
constexpr int kDragMoves = 6;

}  // namespace

void AutoplayHand::Tap(platform::Vector2 at) {
    _steps.push_back({Move::Kind::Press, at, {}});
    _steps.push_back({Move::Kind::Release, at, {}});
}

void AutoplayHand::Drag(platform::Vector2 from, platform::Vector2 to) {
    _steps.push_back({Move::Kind::Press, from, {}});
    for (int i = 1; i <= kDragMoves; ++i) {
        // With kDragMoves at 6, t runs 1/6, 2/6 and so on up to 1, so the last move already lies
        // on the target before the release.
        const float t = static_cast<float>(i) / kDragMoves;
        _steps.push_back({Move::Kind::Move, from + (to - from) * t, {}});
    }
    _steps.push_back({Move::Kind::Release, to, {}});
}

void AutoplayHand::Type(std::string text) {
    _steps.push_back({Move::Kind::Type, {}, std::move(text)});
}

void AutoplayHand::Step(AutoplayInput& input) {
    if (_steps.empty()) return;
    Move move = std::move(_steps.front());
    // The step leaves the queue before it is played, so Busy turns false as the last one goes out.
    _steps.pop_front();
    switch (move.kind) {
        case Move::Kind::Press:
            input.Press(move.at);
            break;
        case Move::Kind::Move:
            input.Move(move.at);
            break;
        case Move::Kind::Release:
            input.Release(move.at);
            break;
        case Move::Kind::Type:
            input.Type(move.text);
            break;
    }
}
