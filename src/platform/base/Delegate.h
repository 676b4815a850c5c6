// A callback that can be compared, for every list the game adds to and removes from by callback
// (timers, subscriber lists, event listeners, bindings).
//
//   Delegate<int>            a callback taking an int, returning nothing
//   Delegate<bool(int)>      a callback taking an int, returning bool
//
// Equality: two delegates are equal when they call the same method on the same object
// (Bind<&T::Method>(obj)) or the same free function (Bind<&Function>()). A delegate made from a
// lambda or any other callable is equal only to its own copies. Two null delegates are equal.
// Copying never allocates; making one from a callable allocates once.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {

// One distinct address per bound function, so identity survives identical-code folding.
template <auto Function>
inline char kDelegateTag = 0;

template <typename R, typename... Args>
class BasicDelegate {
public:
    using Invoker = R (*)(void* target, Args... args);

    BasicDelegate() = default;
    BasicDelegate(std::nullptr_t) {}

    // Any callable. Its identity is this construction: only copies of the result compare equal.
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, BasicDelegate> &&
                                          std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    BasicDelegate(F&& f) {
        using Fn = std::decay_t<F>;
        auto holder = std::make_shared<Fn>(std::forward<F>(f));
        _target = holder.get();
        _identity = holder.get();
        _invoke = [](void* target, Args... args) -> R {
            return (*static_cast<Fn*>(target))(std::forward<Args>(args)...);
        };
        _holder = std::move(holder);
    }

    // A method on an object; equal to every other Bind of the same method on the same object.
    template <auto Method, typename T>
    static BasicDelegate Bind(T* object) {
        BasicDelegate d;
        d._target = const_cast<std::remove_const_t<T>*>(object);
        d._identity = &kDelegateTag<Method>;
        d._invoke = [](void* target, Args... args) -> R {
            return std::invoke(Method, static_cast<T*>(target), std::forward<Args>(args)...);
        };
        return d;
    }

    // A free or static function; equal to every other Bind of the same function.
    template <auto Function>
    static BasicDelegate Bind() {
        BasicDelegate d;
        d._identity = &kDelegateTag<Function>;
        d._invoke = [](void*, Args... args) -> R {
            return std::invoke(Function, std::forward<Args>(args)...);
        };
        return d;
    }

    R operator()(Args... args) const {
        if (_invoke == nullptr) throw std::bad_function_call();
        return _invoke(_target, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _invoke != nullptr; }
    bool operator==(const BasicDelegate& o) const {
        return _target == o._target && _identity == o._identity;
    }
    bool operator==(std::nullptr_t) const { return _invoke == nullptr; }

    // The object a method delegate is bound to; null for functions and callables.
    void* Target() const { return _holder ? nullptr : _target; }

private:
    void* _target = nullptr;
    const void* _identity = nullptr;
    Invoker _invoke = nullptr;
    std::shared_ptr<void> _holder;
};

template <typename... Args>
struct DelegateOf {
    using type = BasicDelegate<void, Args...>;
};

template <typename R, typename... Args>
struct DelegateOf<R(Args...)> {
    using type = BasicDelegate<R, Args...>;
};

}  // namespace detail

template <typename... Args>
using Delegate = typename detail::DelegateOf<Args...>::type;

}  // namespace platform
