// An event of an inventory (item added, item removed): listeners added and removed by callback
// identity (Delegate.h), called synchronously by the operation that changes the inventory, once
// the change is made. A call runs the listeners present when it starts, in the order added.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Delegate.h"

namespace platform {

template <typename... Args>
class InventoryEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) {
        if (listener)
            _listeners.push_back(std::move(listener));
    }
    // Removes the first listener equal to the given one.
    void RemoveListener(const Listener& listener) {
        auto it = std::find(_listeners.begin(), _listeners.end(), listener);
        if (it != _listeners.end())
            _listeners.erase(it);
    }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = _listeners;
        for (const Listener& l : snapshot)
            l(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace platform
