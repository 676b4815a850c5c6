// The process-wide pool of list items: components together with their nodes, queued by the
// template path their nodes were made from, over the scene-object pool (GameObjectPool).
//
// - Get<T>(itemName, parent, args): the oldest queued item of the path, its node moved under
//   parent keeping its world placement; else a new instance of the template from the
//   scene-object pool under parent and a new T from the object pool (given args), bound to it.
//   Either way the item is enabled and its node anchored at (0, 0). A missing template gives
//   null (the scene-object pool logs "get go error: " and the path). A queued item that is not
//   a T raises platform::InvalidCastError.
// - Put(type, comp): disables the item, queues it under the path (once: an item already queued
//   is not queued again) and parks its node under the scene-object pool's inactive root, keeping
//   its world placement. Null is ignored.
// - Clear(itemName): every queued item of the path, oldest first, is destroyed, its node goes
//   back to the scene-object pool, and that pool is cleared; the path is forgotten first. An
//   unknown path does nothing; a path the scene-object pool has no pool for raises its
//   PoolNotFoundError.
// - BuildProfilerInfo: one line per path, in the order paths were first used: "{path}  {count}".
//
// Items keep their components' state across uses: a component is bound once, when it is made.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/scene/Transform.h"
#include "ui/UIBaseComp.h"

class UIItemPool {
public:
    template <typename T>
    static std::shared_ptr<T> Get(const std::string& itemName, platform::Transform* parent,
                                  const PoolArgs& args = {}) {
        static_assert(std::is_base_of_v<UIBaseComp, T>, "items are UIBaseComp");
        std::shared_ptr<T> item;
        if (std::shared_ptr<UIBaseComp> queued = TakeQueued(itemName, parent)) {
            item = std::dynamic_pointer_cast<T>(queued);
            if (!item) throw platform::InvalidCastError("the item queued for " + itemName +
                                                        " is of another type");
        } else {
            platform::GameObject* node = Instantiate(itemName, parent);
            if (node == nullptr) return nullptr;
            item = ObjectPool::Get<T>(args);
            item->Awake(node);
        }
        HandOut(*item);
        return item;
    }

    static void Put(const std::string& type, const std::shared_ptr<UIBaseComp>& comp);
    static void Clear(const std::string& itemName);
    static void BuildProfilerInfo(std::string& builder);

    // Items queued under the path (0 for an unknown one).
    static size_t QueuedCount(const std::string& itemName);

    static void ResetForTests();

private:
    static std::shared_ptr<UIBaseComp> TakeQueued(const std::string& itemName,
                                                  platform::Transform* parent);
    static platform::GameObject* Instantiate(const std::string& itemName,
                                             platform::Transform* parent);
    static void HandOut(UIBaseComp& item);
};
