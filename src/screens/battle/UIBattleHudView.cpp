/*
 * Plays one pooled number per call as a coroutine, borrowing the item before the wait and handing
 * it back afterwards, so overlapping calls share only the running count.
 */
#include "screens/battle/UIBattleHudView.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "screens/battle/HudText.h"
#include "ui/UIItemPool.h"

platform::Task<> UIBattleHudView::Show(DamageInfo dmgInfo, platform::Transform* unitTransform) {
    platform::GameObject* go = gameObject.Get();
    if (go == nullptr)
        co_return;
    std::shared_ptr<HudText> item = UIItemPool::Get<HudText>(kItemPath, &go->GetTransform());
    if (!item)
        co_return;
    if (platform::GameObject* node = item->gameObject.Get())
        node->GetTransform().SetAsLastSibling();
    ++_playing;
    std::weak_ptr<char> alive = _alive;
    // The unit's node may go before the number ends: read its place now.
    co_await item->PlayTween(dmgInfo, unitTransform);
    // The view may have been destroyed during the wait; this local can be tested without touching
    // any member.
    if (alive.expired())
        co_return;
    --_playing;
    UIItemPool::Put(kItemPath, item);
}
