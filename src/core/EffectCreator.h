// A scene component, placed on a node such as a battle cell, that shows at most one pooled
// effect per path under its node (GameObjectPool.h) and hands it back to the pool.
//
// - Show(path, delay): nothing when the path is already shown, or its template is missing.
//   Otherwise the effect comes from the pool under this node; with a delay above 0 a one-shot
//   timer hides it after that many seconds.
// - Hide(path): the shown effect goes back to its pool, and that path's hide timer is removed,
//   so an earlier timer never hides a later showing. Nothing for a path not shown.
// - Clear: every shown effect goes back and every hide timer is removed.
// The timers go with the component.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

class EffectCreator : public platform::Behaviour {
public:
    void Show(const std::string& effectPath, float destroyDelayTime);
    void Hide(const std::string& effectPath);
    void Clear();

    const platform::OrderedMap<std::string, platform::WeakRef<platform::GameObject>>& UsingEffects()
        const {
        return usingEffectDic;
    }

protected:
    void OnDestroy() override;

private:
    void RemoveHideTimer(const std::string& effectPath);

    platform::OrderedMap<std::string, platform::WeakRef<platform::GameObject>> usingEffectDic;
    platform::OrderedMap<std::string, int64_t> _hideTimers;
};
