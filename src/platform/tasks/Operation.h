// A platform operation as the game awaits it: the result of work that a platform service
// finishes later (an asset download, a store request). The service keeps the CompletionSource
// and hands out its Operation; a task awaits it with co_await.
//
// Contract:
// - An Operation is a cheap copyable handle; every copy sees the same outcome, once.
// - Awaiting it gives the result (a copy) or raises the failure the service reported. An
//   operation that has already completed is awaited without suspending; otherwise the task
//   resumes at the frame's resumption point after completion (TaskScheduler.h), on the main
//   thread, whichever thread completed it.
// - An operation that is never completed keeps its awaiting task waiting.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace detail {

class OperationStateBase {
public:
    virtual ~OperationStateBase() = default;
    bool IsCompleted() const { return _completed.load(std::memory_order_acquire); }

protected:
    std::atomic<bool> _completed{false};
};

// The outcome of one operation. Completion may come from any thread; readers are on the main
// thread and read only after IsCompleted() is true.
template <typename T>
class OperationState : public OperationStateBase {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    template <typename... U>
    bool SetResult(U&&... value) {
        std::lock_guard lock(_mutex);
        if (IsCompleted()) return false;
        _value.emplace(std::forward<U>(value)...);
        _completed.store(true, std::memory_order_release);
        return true;
    }

    bool SetFailure(std::exception_ptr failure) {
        std::lock_guard lock(_mutex);
        if (IsCompleted()) return false;
        _failure = std::move(failure);
        _completed.store(true, std::memory_order_release);
        return true;
    }

    T Result() const {
        std::lock_guard lock(_mutex);
        if (_failure) std::rethrow_exception(_failure);
        if constexpr (!std::is_void_v<T>) return *_value;
    }

private:
    mutable std::mutex _mutex;
    std::optional<Value> _value;
    std::exception_ptr _failure;
};

}  // namespace detail

template <typename T = void>
class Operation {
public:
    explicit Operation(std::shared_ptr<detail::OperationState<T>> state)
        : _state(std::move(state)) {}

    bool IsCompleted() const { return _state->IsCompleted(); }

    struct Awaiter {
        std::shared_ptr<detail::OperationState<T>> state;

        bool await_ready() const noexcept { return state->IsCompleted(); }

        template <typename P>
        void await_suspend(std::coroutine_handle<P> task) {
            detail::TaskPromiseBase& promise = detail::WaitingPromise(task);
            promise.SetWait(TaskScheduler::WaitOperation(task, promise.StartOrder(), state));
        }

        T await_resume() const { return state->Result(); }
    };

    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<detail::OperationState<T>> _state;
};

}  // namespace platform
