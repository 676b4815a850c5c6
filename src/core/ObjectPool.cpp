/*
 * Keeps one first-in, first-out queue of idle objects per type. Get takes the oldest queued object
 * or has the type factory build one, then calls OnReusing; File calls OnRetrieve and queues the
 * object only when it was handed back under its own class. Both work on the one table behind Dic,
 * which is built on first use.
 */
#include "core/ObjectPool.h"

#include <algorithm>

#include "platform/base/InvalidCastError.h"
#include "platform/base/TypeFactory.h"
#include "platform/base/TypeName.h"

platform::OrderedMap<std::type_index, ObjectPool::Queue>& ObjectPool::Dic() {
    static platform::OrderedMap<std::type_index, Queue> poolDic;
    return poolDic;
}

std::shared_ptr<ObjectPoolItem> ObjectPool::TakeQueued(std::type_index type) {
    Queue* queue = Dic().Find(type);
    if (queue == nullptr || queue->empty()) return nullptr;
    std::shared_ptr<ObjectPoolItem> obj = std::move(queue->front());
    queue->pop_front();
    return obj;
}

std::shared_ptr<ObjectPoolItem> ObjectPool::Get(std::type_index type, const PoolArgs& args) {
    std::shared_ptr<ObjectPoolItem> obj = TakeQueued(type);
    if (!obj) {
        std::unique_ptr<ObjectPoolItem> made = platform::TypeFactory<ObjectPoolItem>::Create(type);
        if (!made) {
            throw platform::InvalidCastError("type " + platform::TypeName(type) +
                                             " is not a pooled object");
        }
        obj = std::move(made);
    }
    obj->OnReusing(args);
    return obj;
}

void ObjectPool::File(std::type_index under, std::type_index own,
                      std::shared_ptr<ObjectPoolItem> obj) {
    // The queue is made before the type check, so a type whose objects are not kept still shows in
    // the profiler text, with a count of 0.
    Queue& queue = Dic()[under];
    // Runs before both checks, so an object that is already queued gets the call again.
    obj->OnRetrieve();
    if (under != own) return;
    if (std::find(queue.begin(), queue.end(), obj) != queue.end()) return;
    queue.push_back(std::move(obj));
}

void ObjectPool::GetBuildProfilerInfo(std::string& builder) {
    for (const auto& [type, queue] : Dic()) {
        builder += " ";
        builder += platform::TypeName(type);
        builder += "   queue:";
        builder += std::to_string(queue.size());
        builder += "\n";
    }
}

size_t ObjectPool::QueuedCount(std::type_index type) {
    const Queue* queue = Dic().Find(type);
    return queue ? queue->size() : 0;
}

void ObjectPool::ResetForTests() { Dic().Clear(); }
