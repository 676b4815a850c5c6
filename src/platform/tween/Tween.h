// A handle to one running tween (made by Tweens.h). Copies share the tween; an empty handle
// reads as killed and ignores every call.
//
// States: Playing or Paused while active, then Completed (it reached its end value and ran its
// completion callback) or Killed (stopped where it was; the completion callback never runs).
// A tween also dies without completing when its target node is destroyed.
//
// OnComplete sets the one completion callback; OnEnd adds a listener that hears the end either
// way (true when completed), which is what an awaiter needs. Both run at once when the tween
// has already ended that way (a tween of duration 0 ends as it is made).
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return _core != nullptr; }
    TweenState State() const { return _core ? _core->state : TweenState::Killed; }
    bool IsActive() const { return _core && !_core->Ended(); }
    bool IsPlaying() const { return State() == TweenState::Playing; }
    bool IsComplete() const { return State() == TweenState::Completed; }
    bool IsKilled() const { return State() == TweenState::Killed; }
    float Duration() const { return _core ? _core->duration : 0.0f; }
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnEnd(std::function<void(bool completed)> listener);

    void Pause();
    void Play();
    void TogglePause();
    // Stops the tween; with complete it jumps to its end value and completes instead.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    std::shared_ptr<TweenCore> _core;
};

}  // namespace platform
