// The process-wide pool of plain objects, keyed by type.
//
// An object is filed under the type its caller names when handing it back (Retrieve<T>), and only
// a request naming that same type gets it again. Objects are shared (std::shared_ptr): a queue
// holds one reference and the taker holds the object once handed out.
//
// Handing an object back under a type other than its own class (containers hand their children
// back as BaseComp; the item pool hands items back as UIBaseComp) still calls OnRetrieve, but
// the object is not queued: no request would ever take it out again, and another holder (the
// item pool) may still keep it for reuse. The pool then drops its reference, so such an object
// lives exactly as long as some other holder keeps it. An object already in its queue is never
// queued twice.
//
// Get(type) creates objects of a type known only at run time through the pooled-object registry
// (TypeFactory<ObjectPoolItem>); a type that is not registered there is not a pooled object and
// raises platform::InvalidCastError.
//
// Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/ObjectPoolItem.h"
#include "platform/base/OrderedMap.h"

class ObjectPool {
public:
    static std::shared_ptr<ObjectPoolItem> Get(std::type_index type, const PoolArgs& args = {});

    template <typename T>
    static std::shared_ptr<T> Get(const PoolArgs& args = {}) {
        static_assert(std::is_base_of_v<ObjectPoolItem, T>, "T must be an ObjectPoolItem");
        std::shared_ptr<T> obj;
        if (auto pooled = TakeQueued(typeid(T))) {
            obj = std::dynamic_pointer_cast<T>(pooled);
        } else {
            obj = std::make_shared<T>();
        }
        obj->OnReusing(args);
        return obj;
    }

    // Hands obj back under T, the type named here. Null is ignored.
    template <typename T>
    static void Retrieve(const std::shared_ptr<T>& obj) {
        static_assert(std::is_base_of_v<ObjectPoolItem, T>, "T must be an ObjectPoolItem");
        if (!obj) return;
        std::shared_ptr<ObjectPoolItem> item = obj;
        const auto& self = *obj;
        File(typeid(T), std::type_index(typeid(self)), std::move(item));
    }

    // Makes list exactly count long: extra items from the end are handed back under T (last
    // first); missing ones are appended with Get<T>(). The second form then calls
    // onRefresh(item, index) for every index in order.
    template <typename T>
    static void ResetCount(std::vector<std::shared_ptr<T>>& list, int count) {
        int n = static_cast<int>(list.size());
        if (count < n) {
            for (int i = n - 1; i >= count; --i) {
                Retrieve<T>(list[static_cast<size_t>(i)]);
                list.erase(list.begin() + i);
            }
        } else {
            for (int i = n; i < count; ++i) list.push_back(Get<T>());
        }
    }

    template <typename T>
    static void ResetCount(std::vector<std::shared_ptr<T>>& list, int count,
                           const std::type_identity_t<std::function<void(const std::shared_ptr<T>&, int)>>& onRefresh) {
        ResetCount(list, count);
        for (int i = 0; i < count; ++i) onRefresh(list[static_cast<size_t>(i)], i);
    }

    // Drops T's queue with whatever it holds; no hook is called.
    template <typename T>
    static void Clare() {
        Dic().Erase(typeid(T));
    }

    // One line per queue, in the order queues were made: " {type}   queue:{count}".
    static void GetBuildProfilerInfo(std::string& builder);

    // Number of objects queued under type (0 when there is no queue).
    static size_t QueuedCount(std::type_index type);

    static void ResetForTests();

private:
    using Queue = std::deque<std::shared_ptr<ObjectPoolItem>>;

    static platform::OrderedMap<std::type_index, Queue>& Dic();
    static std::shared_ptr<ObjectPoolItem> TakeQueued(std::type_index type);
    static void File(std::type_index under, std::type_index own, std::shared_ptr<ObjectPoolItem> obj);
};
