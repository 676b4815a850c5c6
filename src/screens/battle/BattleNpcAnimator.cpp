/*
 * Keeps the room figures in a map keyed by resource path: Show instantiates a figure and slides it
 * in, Hide and Clear destroy what the map still refers to. The references are weak, so a figure
 * destroyed elsewhere leaves its entry behind, and its path counts as shown until Hide or Clear
 * removes it.
 */
#include "screens/battle/BattleNpcAnimator.h"

#include <utility>

#include "core/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tweens.h"

void BattleNpcAnimator::Show(const std::string& path, std::function<void()> onPlayCompleted) {
    if (_npcs.count(path) != 0) {
        platform::Log::Error("已存在相同的npc: " + path);
        return;
    }
    platform::GameObject* parent = gameObject.Get();
    std::shared_ptr<const platform::NodeTemplate> asset = platform::NodeTemplate::Load(path);
    if (asset == nullptr || parent == nullptr) {
        platform::Log::Error("找不到对应的npc预制体: " + path);
        return;
    }
    platform::GameObject* npc = asset->Instantiate(parent);
    _npcs[path] = platform::WeakRef<platform::GameObject>(npc);
    npc->SetActive(true);
    if (platform::RectTransform* rect = npc->GetRectTransform()) {
        rect->SetAnchoredPosition(platform::Vector2(kStartX, kStartY));
        // The tween can end after this view is gone. The token expires with the view, and the
        // callback is then dropped.
        std::weak_ptr<char> alive = _alive;
        platform::Tweens::AnchorPosXTo(*rect, kEndX, kMoveSeconds)
            .OnComplete([alive, done = std::move(onPlayCompleted)] {
                if (!alive.expired() && done)
                    done();
            });
    } else if (onPlayCompleted) {
        // With no RectTransform there is nothing to slide, so the callback runs at once, before
        // the broadcast below.
        onPlayCompleted();
    }
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
}

void BattleNpcAnimator::Hide(const std::string& path, bool) {
    auto it = _npcs.find(path);
    if (it == _npcs.end())
        return;
    if (platform::GameObject* npc = it->second.Get())
        platform::GameObject::Destroy(npc);
    // Erased even when the object is already gone, so that the path can be shown again.
    _npcs.erase(it);
}

void BattleNpcAnimator::Clear() {
    for (auto& [path, npc] : _npcs) {
        if (platform::GameObject* go = npc.Get())
            platform::GameObject::Destroy(go);
    }
    _npcs.clear();
}

platform::GameObject* BattleNpcAnimator::Figure(const std::string& path) const {
    auto it = _npcs.find(path);
    return it == _npcs.end() ? nullptr : it->second.Get();
}
