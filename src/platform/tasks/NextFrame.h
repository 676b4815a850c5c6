// co_await platform::NextFrame(): the task resumes at the resumption point of the next frame
// (TaskScheduler.h), never in the frame it began waiting in.
#pragma once

#include <coroutine>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }

    template <typename P>
    void await_suspend(std::coroutine_handle<P> task) {
        detail::TaskPromiseBase& promise = detail::WaitingPromise(task);
        promise.SetWait(TaskScheduler::WaitNextFrame(task, promise.StartOrder()));
    }

    void await_resume() const noexcept {}
};

inline NextFrameAwaiter NextFrame() { return {}; }

}  // namespace platform
