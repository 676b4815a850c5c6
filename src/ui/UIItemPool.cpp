/*
 * Keeps disabled list items waiting in one first-in, first-out queue per template path. Put parks
 * an item and its node, TakeQueued returns the longest-waiting item that still has a node, and
 * Instantiate gets a node from GameObjectPool instead. HandOut then enables an item and resets its
 * position. Clear empties one path's queue and its node pool together.
 */
#include "ui/UIItemPool.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/GameObjectPool.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/GameObject.h"

using platform::GameObject;
using platform::Transform;

namespace {

using Queue = std::deque<std::shared_ptr<UIBaseComp>>;

platform::OrderedMap<std::string, Queue>& ItemPool() {
    static platform::OrderedMap<std::string, Queue> pool;
    return pool;
}

}  // namespace

void UIItemPool::Put(const std::string& type, const std::shared_ptr<UIBaseComp>& comp) {
    if (!comp) return;
    Queue* queue = ItemPool().Find(type);
    if (queue == nullptr) queue = &ItemPool().Set(type, Queue{});
    comp->Disable();
    // An item put back twice is queued once; a second entry would let two users receive the same
    // item.
    if (std::find(queue->begin(), queue->end(), comp) == queue->end()) queue->push_back(comp);
    GameObject* go = comp->gameObject.Get();
    if (go == nullptr) return;
    if (Transform* root = GameObjectPool::Root()) {
        go->GetTransform().SetParent(root, true);
    } else {
        // No pool node in the scene: hide it where it is (handing it out shows it again).
        go->SetActive(false);
    }
}

void UIItemPool::Clear(const std::string& itemName) {
    Queue* found = ItemPool().Find(itemName);
    // A path without an entry ends here, before GameObjectPool is touched; an existing but empty
    // queue still reaches ClearPool.
    if (found == nullptr) return;
    // The queue is taken out of the map first, so an item whose Destroy puts something back under
    // this path starts a new queue and leaves this loop undisturbed.
    Queue queue = std::move(*found);
    ItemPool().Erase(itemName);
    while (!queue.empty()) {
        std::shared_ptr<UIBaseComp> item = std::move(queue.front());
        queue.pop_front();
        item->Destroy();
        // The node goes back under the same name, so the ClearPool call after the loop covers it
        // too.
        GameObjectPool::Put(itemName, item->gameObject.Get());
        ObjectPool::Retrieve<UIBaseComp>(item);
    }
    GameObjectPool::ClearPool(itemName);
}

void UIItemPool::BuildProfilerInfo(std::string& builder) {
    for (const auto& [path, queue] : ItemPool()) {
        builder += path + "  " + std::to_string(queue.size()) + "\n";
    }
}

size_t UIItemPool::QueuedCount(const std::string& itemName) {
    const Queue* queue = ItemPool().Find(itemName);
    return queue == nullptr ? 0 : queue->size();
}

// Drops the queues alone: no item is destroyed or retrieved, and GameObjectPool is not called.
void UIItemPool::ResetForTests() { ItemPool().Clear(); }

std::shared_ptr<UIBaseComp> UIItemPool::TakeQueued(const std::string& itemName,
                                                   Transform* parent) {
    Queue* queue = ItemPool().Find(itemName);
    if (queue == nullptr) return nullptr;
    while (!queue->empty()) {
        std::shared_ptr<UIBaseComp> item = std::move(queue->front());
        queue->pop_front();
        // With three items waiting and the first two nodes destroyed, both are discarded, the
        // third is returned and the queue ends empty.
        GameObject* go = item->gameObject.Get();
        // An item whose node was destroyed while it waited cannot be shown again.
        if (go == nullptr) continue;
        go->GetTransform().SetParent(parent, true);
        if (GameObjectPool::Root() == nullptr) go->SetActive(true);
        return item;
    }
    return nullptr;
}

GameObject* UIItemPool::Instantiate(const std::string& itemName, Transform* parent) {
    return GameObjectPool::Get(itemName, parent);
}

void UIItemPool::HandOut(UIBaseComp& item) {
    item.Enable();
    if (platform::RectTransform* rect = item.rectTransform.Get()) {
        // A reused item may still carry the position from its last use.
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}
