// Instances of node templates kept for reuse, one pool per resource path ("Prefab/UI/...",
// "Prefab/Effect/..."). All state is static; the scene holds one GameObjectPool, and the last one
// to wake supplies Root: its own node, deactivated then and for good, so every instance parked
// under it is hidden.
//
// - Get(path, parent): the oldest idle instance of the path's pool, else a new copy of its
//   template (the pool is made by the first Get whose template loads); counted out, activated,
//   then placed by UIHelper::SetParent (under parent when given; local position zero, world
//   rotation identity, scale one). A missing template logs "get go error: " + path at error level
//   and gives null; no pool is made.
// - Put(path, go): under Root, keeping its world placement; counted back in, deactivated and
//   queued. Without a pool for the path: the warning " Not Found Pool :" + path, and the node is
//   parked under Root, hidden and never reused.
// - ClearPool(path): destroys the idle instances and forgets the pool (true); instances still out
//   stay with their users, after the warning "清除Pool: <path> 还没 <n> 个引用没有回收". No pool:
//   PoolNotFoundError.
// - Keep(path): one instance of the path that is out is its user's for good (the UI root): it is
//   no longer counted out, so clearing the pool gives no warning for it. Nothing without a pool.
// - CheckClearPool: clears every pool with nothing out. BuildProfilerInfo: one line per pool,
//   "<path>   RefCount:<out> PoolCount:<idle>".
// - GetAsync: as Get, loading at once; a new pool then takes the first instance itself as its
//   template, and it is not counted out. A missing template calls nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

class GameObjectPool : public platform::Behaviour {
public:
    class PoolInfo {
    public:
        PoolInfo(std::string localPath, std::shared_ptr<const platform::NodeTemplate> asset);
        PoolInfo(std::string localPath, platform::GameObject* liveTemplate);

        int32_t RefCount() const { return _refCount; }
        const std::string& LocalPath() const { return localPath; }
        int Count() const { return static_cast<int>(_insQueue.size()); }

        platform::GameObject* GetInstances();
        void PutInstances(platform::GameObject* go);
        void KeepInstance() { --_refCount; }
        void CacheInstantiate();
        void Clear();

    private:
        platform::GameObject* Instantiate(platform::GameObject* parent) const;

        int32_t _refCount = 0;
        std::string localPath;
        // What copies are made from: the loaded template, or (GetAsync) a live node.
        std::shared_ptr<const platform::NodeTemplate> _templateAsset;
        platform::WeakRef<platform::GameObject> _templateNode;
        std::deque<platform::WeakRef<platform::GameObject>> _insQueue;
    };

    static platform::Transform* Root();

    static platform::GameObject* Get(const std::string& localPath,
                                     platform::Transform* parent = nullptr);
    static void Put(const std::string& localPath, platform::GameObject* go);
    static bool ClearPool(const std::string& localPath);
    static void Keep(const std::string& localPath);
    static void CheckClearPool();
    static void BuildProfilerInfo(std::string& builder);
    static void GetAsync(const std::string& localPath,
                         const std::function<void(platform::GameObject*)>& callback,
                         platform::Transform* parent = nullptr);

    // The pool of a path, or null (tools and tests).
    static const PoolInfo* FindPool(const std::string& localPath);

    static void ResetForTests();

protected:
    void Awake() override;

private:
    static std::shared_ptr<const platform::NodeTemplate> Load(const std::string& localPath);
    static void Park(platform::GameObject* go);
};
