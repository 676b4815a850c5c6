/*
 * Applies eased values and ends tweens. Setters and callbacks run under a guard that logs an
 * exception and reports false, so it can't break out of the clock's loop. End settles the value
 * first, then the state, then the callbacks.
 */
#include "platform/tween/TweenCore.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

template <typename F>
bool Guarded(const char* where, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(where, e);
    } catch (...) {
        Log::UnknownException(where);
    }
    return false;
}

}  // namespace

bool TweenCore::TargetGone() const {
    if (!hasTarget) return false;
    Object* o = target.Get();
    // hasTarget tells a destroyed target, whose weak reference reads null, from a tween made
    // without one.
    if (o == nullptr) return true;
    if (auto* node = dynamic_cast<GameObject*>(o)) return node->IsDestroying();
    if (auto* c = dynamic_cast<Component*>(o)) return c->GetGameObject().IsDestroying();
    return false;
}

bool TweenCore::Apply(float progress) {
    if (!apply) return true;
    bool final = progress >= 1.0f;
    float eased = final ? 1.0f : Easing::Evaluate(ease, progress);
    return Guarded("tween", [&] { apply(eased, final); });
}

void TweenCore::End(bool completed) {
    if (Ended()) return;
    // A setter that throws on the end value turns completion into a kill: onComplete is skipped
    // and the listeners hear false.
    if (completed && !TargetGone() && !Apply(1.0f)) completed = false;
    // Set before the callbacks, so a second End from inside one returns at once.
    state = completed ? TweenState::Completed : TweenState::Killed;
    // Callbacks may start or kill tweens; take them out first so each runs once.
    auto complete = std::move(onComplete);
    auto ends = std::move(onEnd);
    onComplete = nullptr;
    onEnd.clear();
    apply = nullptr;
    if (completed && complete) Guarded("tween completion", complete);
    for (auto& e : ends) {
        if (e) Guarded("tween end", [&] { e(completed); });
    }
}

}  // namespace platform
