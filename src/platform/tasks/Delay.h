// co_await platform::Delay(seconds): the task resumes once that much scaled game time has passed
// in the frames after the wait began (TaskScheduler.h). The delay follows the time scale and is
// not stopped by pausing the game clock's timers.
#pragma once

#include <coroutine>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

struct DelayAwaiter {
    float seconds;

    bool await_ready() const noexcept { return false; }

    template <typename P>
    void await_suspend(std::coroutine_handle<P> task) {
        detail::TaskPromiseBase& promise = detail::WaitingPromise(task);
        promise.SetWait(TaskScheduler::WaitDelay(task, promise.StartOrder(), seconds));
    }

    void await_resume() const noexcept {}
};

inline DelayAwaiter Delay(float seconds) { return DelayAwaiter{seconds}; }

}  // namespace platform
