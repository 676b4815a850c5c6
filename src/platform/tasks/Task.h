// An asynchronous step of the game on the frame loop: a C++20 coroutine returning Task<T>.
//
// Contract:
// - Eager: calling the coroutine runs its body at once, up to its first wait that is not yet
//   due; the call then returns the Task. A body that never waits has finished when the call
//   returns.
// - What a task may wait on: another Task (co_await task), the next frame (platform::NextFrame),
//   a delay in scaled game time (platform::Delay) and a platform operation (platform::Operation,
//   completed by a platform service through its CompletionSource). Awaiting something already
//   finished goes on at once, without suspending.
// - After a wait a task resumes only from the frame driver (see TaskScheduler.h), on the main
//   thread. A task that awaits another task resumes as soon as that one finishes.
// - A failure (an exception leaving the body) is kept in the task and raised again in whoever
//   awaits it or calls Get(). A failure nobody observes is logged through Log::Exception when
//   the task is let go of: Forget() on an unfinished task, or the Task destroyed.
// - Fire-and-forget: Forget(), or letting the Task go, never stops the task: it runs on to its
//   end, owned by the scheduler, and its failure is logged.
// - A task can be awaited by one task at most. Destroying a task that is suspended inside
//   another task's frame (the awaiting task being destroyed) destroys it too.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

template <typename T = void>
class Task;

namespace detail {

// Logs a failure that nobody observed; never throws (it runs where throwing is not allowed).
inline void LogUnobservedFailure(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        try {
            Log::Exception("fire-and-forget task", e);
        } catch (...) {
        }
    } catch (...) {
        try {
            Log::UnknownException("fire-and-forget task");
        } catch (...) {
        }
    }
}

class TaskPromiseBase {
public:
    TaskPromiseBase() : _startOrder(TaskScheduler::NextStartOrder()) {}
    ~TaskPromiseBase() {
        // Destroyed while waiting (its owner went away): the scheduler must not resume it.
        if (_waitId != 0) TaskScheduler::CancelWait(_waitId);
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    uint64_t StartOrder() const { return _startOrder; }
    // The wait this task is suspended in; the scheduler forgets an id once it resumes it.
    void SetWait(uint64_t waitId) { _waitId = waitId; }

    std::coroutine_handle<> continuation;
    bool detached = false;
    bool observed = false;

    const std::exception_ptr& Failure() const { return _failure; }

private:
    uint64_t _startOrder;
    uint64_t _waitId = 0;
    std::exception_ptr _failure;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }

    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
        TaskPromiseBase& p = self.promise();
        if (p.continuation) return p.continuation;
        if (p.detached) {
            TaskScheduler::RemoveDetached(self);
            if (p.Failure()) LogUnobservedFailure(p.Failure());
            self.destroy();
        }
        return std::noop_coroutine();
    }

    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }

    template <typename U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    T TakeResult() {
        observed = true;
        if (Failure()) std::rethrow_exception(Failure());
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}

    void TakeResult() {
        observed = true;
        if (Failure()) std::rethrow_exception(Failure());
    }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Finished, with a result or a failure.
    bool IsCompleted() const { return _handle && _handle.done(); }
    bool IsFaulted() const { return IsCompleted() && _handle.promise().Failure() != nullptr; }

    // The result of a finished task; raises its failure. Asking an unfinished task is a fault.
    T Get() {
        if (!IsCompleted()) throw std::logic_error("Task::Get on a task that has not finished");
        return _handle.promise().TakeResult();
    }

    // Lets the task run on by itself; its failure, now or later, is logged.
    void Forget() && { Release(); }

    struct Awaiter {
        Handle child;

        bool await_ready() const noexcept { return child.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            child.promise().continuation = awaiting;
        }
        T await_resume() { return child.promise().TakeResult(); }
    };

    Awaiter operator co_await() & {
        MarkAwaited();
        return Awaiter{_handle};
    }
    Awaiter operator co_await() && {
        MarkAwaited();
        return Awaiter{_handle};
    }

private:
    void MarkAwaited() {
        if (!_handle) throw std::logic_error("awaiting an empty Task");
        if (_handle.promise().continuation) {
            throw std::logic_error("a Task is awaited by one task at most");
        }
    }

    void Release() {
        if (!_handle) return;
        Handle h = std::exchange(_handle, {});
        promise_type& p = h.promise();
        if (h.done()) {
            if (p.Failure() && !p.observed) detail::LogUnobservedFailure(p.Failure());
            h.destroy();
        } else if (p.continuation) {
            // The task awaiting this one is being destroyed: nothing is left to resume.
            h.destroy();
        } else {
            p.detached = true;
            TaskScheduler::AddDetached(h);
        }
    }

    Handle _handle;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// The promise of the task suspending at a platform wait.
template <typename P>
TaskPromiseBase& WaitingPromise(std::coroutine_handle<P> handle) {
    static_assert(std::is_base_of_v<TaskPromiseBase, P>,
                  "platform waits are awaited inside a platform::Task");
    return handle.promise();
}

}  // namespace detail

}  // namespace platform
