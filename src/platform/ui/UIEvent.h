// The event a widget raises (a click, a changed value): listeners added and removed at run time,
// by callback identity (Delegate.h). Invoke runs the listeners present when it starts, in the
// order they were added; one removed during the call still runs in it. A listener that throws
// ends the call and the failure goes to the caller (the pointer event's boundary logs it).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Delegate.h"

namespace platform {

template <typename... Args>
class UIEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    // Removes the first listener equal to the given one.
    void RemoveListener(const Listener& listener) {
        auto it = std::find(_listeners.begin(), _listeners.end(), listener);
        if (it != _listeners.end()) _listeners.erase(it);
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = _listeners;
        for (const Listener& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace platform
