/*
 * Handle calls work on the shared TweenCore, so copies of a handle see the same change, and an
 * empty handle drops out at the null checks. Callbacks handed to a tween that has ended are run or
 * dropped here, because End has already emptied the core's own.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

float Tween::Elapsed() const {
    if (!_core) return 0.0f;
    // Tick adds a whole frame step before it ends a tween, so 0.98 + 0.05 on a duration of 1 reads
    // as 1.
    return std::min(static_cast<float>(_core->elapsed), _core->duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (!_core || !callback) return *this;
    if (_core->state == TweenState::Completed) {
        callback();
    } else if (!_core->Ended()) {
        // Replaces an earlier callback. A killed tween reaches neither branch, so its callback is
        // dropped.
        _core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnEnd(std::function<void(bool completed)> listener) {
    if (!_core || !listener) return *this;
    if (_core->Ended()) {
        listener(_core->state == TweenState::Completed);
    } else {
        _core->onEnd.push_back(std::move(listener));
    }
    return *this;
}

void Tween::Pause() {
    if (IsActive()) _core->state = TweenState::Paused;
}

void Tween::Play() {
    if (IsActive()) _core->state = TweenState::Playing;
}

void Tween::TogglePause() {
    if (!IsActive()) return;
    _core->state = _core->state == TweenState::Paused ? TweenState::Playing : TweenState::Paused;
}

void Tween::Kill(bool complete) {
    if (IsActive()) _core->End(complete);
}

}  // namespace platform
