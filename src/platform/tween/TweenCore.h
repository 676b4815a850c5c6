// The shared state of one tween (detail header of the tween library; Tween.h is the handle,
// Tweens.h the factory and the clock).
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class TweenState { Playing, Paused, Completed, Killed };

struct TweenCore {
    float duration = 0.0f;
    double elapsed = 0.0;
    Ease ease = Ease::OutQuad;
    TweenState state = TweenState::Playing;
    bool hasTarget = false;
    WeakRef<Object> target;
    // Sets the tweened value for an eased progress; final sets the exact end value.
    std::function<void(float eased, bool final)> apply;
    std::function<void()> onComplete;
    std::vector<std::function<void(bool completed)>> onEnd;

    bool Ended() const { return state == TweenState::Completed || state == TweenState::Killed; }
    // The target is gone or its node is being destroyed.
    bool TargetGone() const;
    // Sets the end value (when completing), the state, and runs the callbacks once.
    void End(bool completed);
    // Applies the value at a progress, catching what the setter throws; false if it threw.
    bool Apply(float progress);
};

}  // namespace platform
