// The string-keyed bus of the battle's trigger events and the battle scene's notifications. One
// instance for the process (getInstance).
//
// Contract:
// - register_(key, callBack, priority) adds a live handler and keeps the key's handlers sorted
//   by priority, highest first, equal priorities in registration order. Registering the same
//   callback twice gives two handlers. Without a callback it writes
//   "register error! key or callBack is Null!" to standard output and adds nothing.
// - unregister(key, callBack, priority) kills the first live handler of the key with an equal
//   callback (same method on the same object) and the same priority. A dead handler is never
//   called again; it leaves the list at once when no fire is running, else when the last
//   running fire ends (also when that fire ends by a failure).
// - fire(key, args) writes "fire event:" + key to standard output; for a key never registered
//   it also writes " fire event error! not found handle for Key:" + key and stops. Otherwise it
//   calls, over the key's handlers as they stood when the fire began, every one still alive
//   when reached, until one returns true. A handler registered during a fire is first called by
//   the next fire. A failure raised by a handler ends the fire and goes to the caller.
// - A key's entry stays once made, even with no handlers: its fire writes only the first line.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/IMEventSystem.h"

class MEventSystem : public IMEventSystem {
public:
    static constexpr int32_t PRIORITY_MIN = std::numeric_limits<int32_t>::min();
    static constexpr int32_t PRIORITY_MAX = std::numeric_limits<int32_t>::max();

    // One registration.
    struct MEHandle {
        std::string key;
        CallBack callBack;
        bool isAlive = false;
        int32_t priority = 0;

        void init(std::string_view handleKey, const CallBack& handleCallBack,
                  int32_t handlePriority);
        // The callback's answer; false without a callback.
        bool fire(MEventArgs* args) const;
    };

    static MEventSystem& getInstance();

    void register_(std::string_view key, const CallBack& callBack, int32_t priority) override;
    void unregister(std::string_view key, const CallBack& callBack, int32_t priority) override;
    void fire(std::string_view key, MEventArgs* args) override;

    // Handlers in the key's list (dead ones not yet removed included); for tests and tools.
    size_t HandleCount(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    static void ResetForTests();

private:
    using HandleList = std::vector<std::shared_ptr<MEHandle>>;

    MEventSystem() = default;
    void RemoveDead();

    std::unordered_map<std::string, HandleList> handles;
    int _firing = 0;
};
