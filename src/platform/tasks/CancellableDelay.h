// co_await platform::Delay(seconds, token): a delay in scaled game time (Delay.h) that the token's
// source can end early. The await gives true when the full delay passed and false when it was
// cancelled, so the task learns which way the wait ended.
//
// - A cancel ends the wait at the next resumption point of the frame loop (TaskScheduler.h), in
//   the frame of the cancel when it comes before that frame's resumption point.
// - The outcome is fixed when the task resumes: a cancel that comes before the task has resumed
//   counts, even in the frame in which the delay ran out; a cancel after that changes nothing.
// - A token that is already cancelled when the wait begins ends it at once, without suspending.
// - A default token (no source) gives a plain delay that always reports true.
#pragma once

#include <coroutine>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

struct CancellableDelayAwaiter {
    float seconds;
    CancellationToken token;

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }

    template <typename P>
    void await_suspend(std::coroutine_handle<P> task) {
        detail::TaskPromiseBase& promise = detail::WaitingPromise(task);
        promise.SetWait(
            TaskScheduler::WaitDelay(task, promise.StartOrder(), seconds, token.State()));
    }

    bool await_resume() const noexcept { return !token.IsCancellationRequested(); }
};

inline CancellableDelayAwaiter Delay(float seconds, CancellationToken token) {
    return CancellableDelayAwaiter{seconds, std::move(token)};
}

}  // namespace platform
