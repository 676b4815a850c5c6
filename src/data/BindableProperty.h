// One stored value with change callbacks: every write calls every registered callback with the
// new value, in registration order, even when the value did not change.
//
// - A callback may be registered more than once and is then called once per registration;
//   Unbind removes the last registration of an equal callback (platform::Delegate equality).
// - A write calls the callbacks registered when it starts; a callback that binds or unbinds
//   changes only the later writes.
// - A null callback is ignored by Bind.
#pragma once

#include <algorithm>
#include <any>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/IBindableProperty.h"
#include "platform/base/Delegate.h"

namespace Server {

template <typename T>
class BindableProperty : public IBindableProperty {
public:
    using Callback = platform::Delegate<T>;

    BindableProperty() : _value{} {}
    // Also the conversion from T. Nothing can be bound yet, so nothing is called.
    BindableProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        const std::vector<Callback> callbacks = OnValueChange;
        for (const Callback& callback : callbacks)
            callback(_value);
    }

    void Bind(Callback callback, bool isCallNow) {
        if (!callback)
            return;
        OnValueChange.push_back(callback);
        if (isCallNow)
            callback(_value);
    }
    void Unbind(const Callback& callback) {
        auto last = std::find(OnValueChange.rbegin(), OnValueChange.rend(), callback);
        if (last != OnValueChange.rend())
            OnValueChange.erase(std::next(last).base());
    }

    std::string ToString() const {
        std::ostringstream out;
        out << _value;
        return out.str();
    }
    std::any GetValue() const override { return _value; }

    std::vector<Callback> OnValueChange;

private:
    T _value;
};

}  // namespace Server
