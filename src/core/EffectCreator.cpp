/*
 * Shows pooled effects under this component's transform, at most one per path, and hands them back
 * to the pool on request or after a delay. usingEffectDic holds what is shown and _hideTimers the
 * pending timers, both keyed by path.
 */
#include "core/EffectCreator.h"

#include <utility>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/Observable.h"

void EffectCreator::Show(const std::string& effectPath, float destroyDelayTime) {
    // A repeated call while the effect is shown does nothing, so it does not extend a running
    // timer.
    if (usingEffectDic.Contains(effectPath)) return;
    platform::GameObject* go = GameObjectPool::Get(effectPath, &GetTransform());
    if (go == nullptr) return;
    usingEffectDic.Set(effectPath, go);
    if (destroyDelayTime > 0.0f) {
        // The path is captured by value because the callback outlives this call; this is captured
        // raw, so OnDestroy must cancel the timer.
        int64_t id = Observable::Delay(destroyDelayTime, [this, effectPath] { Hide(effectPath); });
        _hideTimers.Set(effectPath, id);
    }
}

void EffectCreator::Hide(const std::string& effectPath) {
    // Cancelled first, so an old timer cannot hide an effect shown later under the same path.
    RemoveHideTimer(effectPath);
    platform::WeakRef<platform::GameObject>* shown = usingEffectDic.Find(effectPath);
    if (shown == nullptr) return;
    // Read before Erase, since shown points into the entry being removed.
    platform::GameObject* go = shown->Get();
    usingEffectDic.Erase(effectPath);
    if (go != nullptr) GameObjectPool::Put(effectPath, go);
}

void EffectCreator::Clear() {
    for (const auto& [path, id] : _hideTimers)
        Observable::RemoveTimer(id);
    _hideTimers.Clear();
    // Works on a copy, so the dictionary is already empty when objects go back to the pool.
    std::vector<std::pair<std::string, platform::WeakRef<platform::GameObject>>> shown(
        usingEffectDic.begin(), usingEffectDic.end());
    usingEffectDic.Clear();
    for (auto& [path, ref] : shown) {
        if (platform::GameObject* go = ref.Get()) GameObjectPool::Put(path, go);
    }
}

void EffectCreator::OnDestroy() {
    // A pending timer would call back into a component that is gone.
    for (const auto& [path, id] : _hideTimers)
        Observable::RemoveTimer(id);
    _hideTimers.Clear();
}

void EffectCreator::RemoveHideTimer(const std::string& effectPath) {
    if (const int64_t* id = _hideTimers.Find(effectPath)) {
        Observable::RemoveTimer(*id);
        _hideTimers.Erase(effectPath);
    }
}
