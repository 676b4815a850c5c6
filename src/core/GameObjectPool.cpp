/*
 * Hands out scene nodes by resource path and takes them back for reuse, keeping one PoolInfo per
 * path in a map that the static methods share. Get and GetAsync look the path up, make the pool on
 * a first request and otherwise draw a node through GetInstances; Put parks the node and queues it
 * again. Nodes are held through weak references, so one destroyed elsewhere reads as null. A node
 * must go back under the path it came from, since Put chooses the pool by path alone.
 */
#include "core/GameObjectPool.h"

#include <vector>

#include "core/PoolNotFoundError.h"
#include "core/UIHelper.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"

using platform::GameObject;
using platform::Log;
using platform::Transform;
using platform::WeakRef;

namespace {

struct PoolState {
    platform::OrderedMap<std::string, std::unique_ptr<GameObjectPool::PoolInfo>> pools;
    // Weak, so once the pool's node is destroyed Root() gives null and Park falls back to
    // deactivating.
    WeakRef<GameObject> root;
};

PoolState& State() {
    static PoolState state;
    return state;
}

// The pointer stays good while other pools are added, because the map holds each PoolInfo by
// unique_ptr; ClearPool ends its life.
GameObjectPool::PoolInfo* Find(const std::string& localPath) {
    auto* found = State().pools.Find(localPath);
    return found == nullptr ? nullptr : found->get();
}

}  // namespace

GameObjectPool::PoolInfo::PoolInfo(std::string path,
                                   std::shared_ptr<const platform::NodeTemplate> asset)
    : localPath(std::move(path)), _templateAsset(std::move(asset)) {}

GameObjectPool::PoolInfo::PoolInfo(std::string path, GameObject* liveTemplate)
    : localPath(std::move(path)), _templateNode(liveTemplate) {}

// A loaded template wins. A pool made by GetAsync has only the live node; once that is destroyed
// this gives null and just the queued instances remain to hand out.
GameObject* GameObjectPool::PoolInfo::Instantiate(GameObject* parent) const {
    if (_templateAsset) return _templateAsset->Instantiate(parent);
    if (GameObject* node = _templateNode.Get()) return GameObject::Instantiate(*node, parent);
    return nullptr;
}

GameObject* GameObjectPool::PoolInfo::GetInstances() {
    GameObject* go = nullptr;
    // An idle instance that someone destroyed behind the pool's back is simply gone.
    while (go == nullptr && !_insQueue.empty()) {
        go = _insQueue.front().Get();
        _insQueue.pop_front();
    }
    if (go == nullptr) go = Instantiate(nullptr);
    if (go == nullptr) {
        Log::Error("get go error: " + localPath);
        return nullptr;
    }
    // Counted only with a node in hand, so a failed request leaves the count alone. With a
    // destroyed A and a live B queued, A is dropped, B is returned and the count goes from 0 to 1.
    ++_refCount;
    go->SetActive(true);
    return go;
}

void GameObjectPool::PoolInfo::PutInstances(GameObject* go) {
    --_refCount;
    go->SetActive(false);
    _insQueue.emplace_back(go);
}

void GameObjectPool::PoolInfo::CacheInstantiate() {
    Transform* root = GameObjectPool::Root();
    GameObject* go = Instantiate(root != nullptr ? &root->GetGameObject() : nullptr);
    if (go == nullptr) return;
    // Under Root the inactive parent hides the node; without one it must be switched off itself.
    if (root == nullptr) go->SetActive(false);
    _insQueue.emplace_back(go);
}

void GameObjectPool::PoolInfo::Clear() {
    if (_refCount > 0) {
        Log::Warning("清除Pool: " + localPath + " 还没 " + std::to_string(_refCount) +
                     " 个引用没有回收");
    }
    while (!_insQueue.empty()) {
        GameObject::Destroy(_insQueue.front().Get());
        _insQueue.pop_front();
    }
}

void GameObjectPool::Awake() {
    State().root = &GetGameObject();
    GetGameObject().SetActive(false);
}

Transform* GameObjectPool::Root() {
    GameObject* root = State().root.Get();
    return root == nullptr ? nullptr : &root->GetTransform();
}

std::shared_ptr<const platform::NodeTemplate> GameObjectPool::Load(const std::string& localPath) {
    return platform::NodeTemplate::Load(localPath);
}

void GameObjectPool::Park(GameObject* go) {
    if (Transform* root = Root()) {
        go->GetTransform().SetParent(root, true);
    } else {
        // No pool node in the scene: hide it where it is.
        go->SetActive(false);
    }
}

GameObject* GameObjectPool::Get(const std::string& localPath, Transform* parent) {
    PoolInfo* pool = Find(localPath);
    if (pool == nullptr) {
        auto asset = Load(localPath);
        if (!asset) {
            Log::Error("get go error: " + localPath);
            return nullptr;
        }
        pool = State().pools.Set(localPath, std::make_unique<PoolInfo>(localPath, asset)).get();
    }
    GameObject* go = pool->GetInstances();
    if (go == nullptr) return nullptr;
    UIHelper::SetParent(go, parent);
    return go;
}

void GameObjectPool::Put(const std::string& localPath, GameObject* go) {
    if (go == nullptr) return;
    PoolInfo* pool = Find(localPath);
    if (pool == nullptr) {
        Log::Warning(" Not Found Pool :" + localPath);
        Park(go);
        return;
    }
    Park(go);
    pool->PutInstances(go);
}

// A node still out has no link to its pool: a later Put parks it, or queues it in a new pool if
// the path was requested again meanwhile.
bool GameObjectPool::ClearPool(const std::string& localPath) {
    PoolInfo* pool = Find(localPath);
    if (pool == nullptr) throw PoolNotFoundError(localPath);
    pool->Clear();
    return State().pools.Erase(localPath);
}

void GameObjectPool::Keep(const std::string& localPath) {
    // With two out, one Keep leaves a count of 1; at 0 the guard makes it do nothing.
    if (PoolInfo* pool = Find(localPath); pool != nullptr && pool->RefCount() > 0)
        pool->KeepInstance();
}

void GameObjectPool::CheckClearPool() {
    // Paths are copied first because ClearPool erases from the map being walked.
    std::vector<std::string> idle;
    for (const auto& [path, pool] : State().pools) {
        if (pool->RefCount() <= 0) idle.push_back(path);
    }
    for (const std::string& path : idle)
        ClearPool(path);
}

void GameObjectPool::BuildProfilerInfo(std::string& builder) {
    for (const auto& [path, pool] : State().pools) {
        // PoolCount is the queue length, so it includes idle nodes destroyed elsewhere and not yet
        // dropped by GetInstances.
        builder += path + "   RefCount:" + std::to_string(pool->RefCount()) +
                   " PoolCount:" + std::to_string(pool->Count()) + "\n";
    }
}

void GameObjectPool::GetAsync(const std::string& localPath,
                              const std::function<void(GameObject*)>& callback, Transform* parent) {
    GameObject* go = nullptr;
    if (PoolInfo* pool = Find(localPath)) {
        go = pool->GetInstances();
        if (go != nullptr) UIHelper::SetParent(go, parent);
    } else {
        auto asset = Load(localPath);
        if (!asset) return;
        go = asset->Instantiate(nullptr);
        UIHelper::SetParent(go, parent);
        // The count stays 0 here; a second call with nothing queued copies this node and makes it
        // 1.
        State().pools.Set(localPath, std::make_unique<PoolInfo>(localPath, go));
    }
    if (go != nullptr && callback) callback(go);
}

const GameObjectPool::PoolInfo* GameObjectPool::FindPool(const std::string& localPath) {
    return Find(localPath);
}

void GameObjectPool::ResetForTests() {
    State() = PoolState();
}
