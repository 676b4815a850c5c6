/*
 * Groups handlers by string key and calls a key's handlers in priority order until one answers
 * true. Registration appends a shared handle and re-sorts the key's list; a fire walks a copy of
 * that list, so handlers may register, unregister or fire again while it runs. Copy and list share
 * the same handles, so a handler killed by unregister is passed over even by a fire already
 * running. The count of running fires decides when dead handles leave the lists.
 */
#include "core/MEventSystem.h"

#include <algorithm>
#include <iostream>

namespace {

std::unique_ptr<MEventSystem>& Instance() {
    static std::unique_ptr<MEventSystem> inst;
    return inst;
}

}  // namespace

void MEventSystem::MEHandle::init(std::string_view handleKey, const CallBack& handleCallBack,
                                  int32_t handlePriority) {
    key = std::string(handleKey);
    callBack = handleCallBack;
    priority = handlePriority;
    isAlive = true;
}

bool MEventSystem::MEHandle::fire(MEventArgs* args) const {
    return callBack ? callBack(args) : false;
}

MEventSystem& MEventSystem::getInstance() {
    std::unique_ptr<MEventSystem>& inst = Instance();
    if (!inst) inst.reset(new MEventSystem());
    return *inst;
}

void MEventSystem::register_(std::string_view key, const CallBack& callBack, int32_t priority) {
    if (!callBack) {
        std::cout << "register error! key or callBack is Null!\n";
        return;
    }
    HandleList& list = handles[std::string(key)];
    auto handle = std::make_shared<MEHandle>();
    handle->init(key, callBack, priority);
    list.push_back(std::move(handle));
    // The sort must be stable to keep equal priorities in registration order: with 5 and 1 listed,
    // a new 5 is appended last and ends second, behind the older 5.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
}

void MEventSystem::unregister(std::string_view key, const CallBack& callBack, int32_t priority) {
    auto it = handles.find(std::string(key));
    if (it == handles.end()) return;
    HandleList& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        MEHandle& h = *list[i];
        // Passing over dead handles matters during a fire: when a callback is registered twice, a
        // second unregister reaches the second handle instead of matching the dead one again.
        if (!h.isAlive || h.priority != priority || !(h.callBack == callBack)) continue;
        h.isAlive = false;
        // A running fire still holds its snapshot; it removes the dead when it ends.
        if (_firing == 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void MEventSystem::RemoveDead() {
    for (auto& [key, list] : handles) {
        std::erase_if(list, [](const auto& h) { return !h->isAlive; });
    }
}

void MEventSystem::fire(std::string_view key, MEventArgs* args) {
    std::cout << "fire event:" << key << '\n';
    auto it = handles.find(std::string(key));
    if (it == handles.end()) {
        std::cout << " fire event error! not found handle for Key:" << key << '\n';
        return;
    }
    const HandleList snapshot = it->second;

    // Counts this fire as running until it ends, by its last handler or by a failure.
    struct FiringScope {
        MEventSystem& bus;
        explicit FiringScope(MEventSystem& b) : bus(b) { ++bus._firing; }
        ~FiringScope() {
            // With one fire nested in another the count goes 1, 2, 1, 0, and the sweep runs only
            // at 0.
            if (--bus._firing == 0) bus.RemoveDead();
        }
    } scope(*this);

    for (const auto& handle : snapshot) {
        if (!handle->isAlive) continue;
        if (handle->fire(args)) break;
    }
}

size_t MEventSystem::HandleCount(std::string_view key) const {
    auto it = handles.find(std::string(key));
    return it == handles.end() ? 0 : it->second.size();
}

bool MEventSystem::HasKey(std::string_view key) const {
    return handles.count(std::string(key)) != 0;
}

// Frees the instance; the next getInstance builds a new one, so references taken earlier must not
// be used again.
void MEventSystem::ResetForTests() { Instance().reset(); }
