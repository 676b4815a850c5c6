// An ordered list of callbacks, called over the list as it stood when the call began: one added
// or removed during a call takes effect from the next call. Adding appends (the same callback
// added twice is called twice); removing takes out the most recently added equal callback.
//
// The list is replaced as a whole on every add and remove, so a call in progress keeps the list
// it started with, and calling never allocates.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Delegate.h"

template <typename... Args>
class SubscriberList {
public:
    using Callback = platform::Delegate<Args...>;

    void Add(const Callback& callback) {
        auto next = std::make_shared<std::vector<Callback>>(*_list);
        next->push_back(callback);
        _list = std::move(next);
    }

    void Remove(const Callback& callback) {
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == callback) {
                auto next = std::make_shared<std::vector<Callback>>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _list = std::move(next);
                return;
            }
        }
    }

    // A failure in a callback ends the call there and propagates.
    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        std::shared_ptr<const std::vector<Callback>> snapshot = _list;
        for (const Callback& cb : *snapshot) {
            if (cb) cb(args...);
        }
    }

    size_t Count() const { return _list->size(); }
    void Clear() { _list = std::make_shared<const std::vector<Callback>>(); }

private:
    std::shared_ptr<const std::vector<Callback>> _list = std::make_shared<const std::vector<Callback>>();
};
