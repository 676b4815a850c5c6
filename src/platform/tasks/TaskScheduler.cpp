#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <vector>

#include "platform/scene/FrameDriver.h"
#include "platform/scene/Time.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Operation.h"

namespace platform {
namespace {

enum class WaitKind { NextFrame, Delay, Operation };

struct Wait {
    uint64_t id = 0;
    std::coroutine_handle<> task;
    uint64_t startOrder = 0;
    WaitKind kind = WaitKind::NextFrame;
    int64_t frame = 0;  // the frame the wait began in
    float seconds = 0.0f;
    float elapsed = 0.0f;
    std::shared_ptr<const detail::OperationStateBase> operation;
    std::shared_ptr<const detail::CancellationState> cancellation;  // delays that may end early
    bool done = false;  // resumed or cancelled; swept when no walk runs
};

struct Due {
    uint64_t startOrder;
    uint64_t id;
    size_t index;
};

struct SchedulerState {
    std::vector<Wait> waits;
    std::vector<Due> due;  // kept between frames so a steady frame does not allocate
    std::vector<std::coroutine_handle<>> detached;
    uint64_t nextWaitId = 1;
    uint64_t nextStartOrder = 1;
    int hookId = 0;
    bool walking = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

void Sweep() {
    std::erase_if(State().waits, [](const Wait& w) { return w.done; });
}

uint64_t AddWait(Wait wait) {
    SchedulerState& s = State();
    if (s.hookId == 0) {
        s.hookId =
            FrameDriver::AddHook(FramePhase::AfterUpdate, [] { TaskScheduler::ResumeDue(); });
    }
    wait.id = s.nextWaitId++;
    wait.frame = Time::FrameCount();
    s.waits.push_back(std::move(wait));
    return s.waits.back().id;
}

// Ends a walk even if a resumed task lets a failure out, so the next frame walks again.
struct WalkScope {
    WalkScope() { State().walking = true; }
    ~WalkScope() {
        State().walking = false;
        Sweep();
    }
};

}  // namespace

uint64_t TaskScheduler::WaitNextFrame(std::coroutine_handle<> task, uint64_t startOrder) {
    Wait w;
    w.task = task;
    w.startOrder = startOrder;
    w.kind = WaitKind::NextFrame;
    return AddWait(std::move(w));
}

uint64_t TaskScheduler::WaitDelay(std::coroutine_handle<> task, uint64_t startOrder,
                                  float seconds) {
    return WaitDelay(task, startOrder, seconds, nullptr);
}

uint64_t TaskScheduler::WaitDelay(std::coroutine_handle<> task, uint64_t startOrder,
                                  float seconds,
                                  std::shared_ptr<const detail::CancellationState> cancellation) {
    Wait w;
    w.task = task;
    w.startOrder = startOrder;
    w.kind = WaitKind::Delay;
    // NaN would never come due; it counts as no delay.
    w.seconds = seconds > 0.0f ? seconds : 0.0f;
    w.cancellation = std::move(cancellation);
    return AddWait(std::move(w));
}

uint64_t TaskScheduler::WaitOperation(std::coroutine_handle<> task, uint64_t startOrder,
                                      std::shared_ptr<const detail::OperationStateBase> operation) {
    Wait w;
    w.task = task;
    w.startOrder = startOrder;
    w.kind = WaitKind::Operation;
    w.operation = std::move(operation);
    return AddWait(std::move(w));
}

void TaskScheduler::CancelWait(uint64_t waitId) {
    SchedulerState& s = State();
    for (Wait& w : s.waits) {
        if (w.id == waitId && !w.done) {
            w.done = true;
            break;
        }
    }
    if (!s.walking) Sweep();
}

uint64_t TaskScheduler::NextStartOrder() { return State().nextStartOrder++; }

void TaskScheduler::AddDetached(std::coroutine_handle<> task) { State().detached.push_back(task); }

void TaskScheduler::RemoveDetached(std::coroutine_handle<> task) {
    auto& detached = State().detached;
    auto it = std::find(detached.begin(), detached.end(), task);
    if (it != detached.end()) detached.erase(it);
}

void TaskScheduler::ResumeDue() {
    SchedulerState& s = State();
    if (s.walking) return;
    WalkScope scope;
    const int64_t frame = Time::FrameCount();
    const float step = Time::DeltaTime();

    s.due.clear();
    const size_t count = s.waits.size();
    for (size_t i = 0; i < count; ++i) {
        Wait& w = s.waits[i];
        if (w.done) continue;
        bool due = false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                due = w.frame < frame;
                break;
            case WaitKind::Delay:
                if (w.cancellation && w.cancellation->cancelled) {
                    due = true;
                } else if (w.frame < frame) {
                    w.elapsed += step;
                    due = w.elapsed >= w.seconds;
                }
                break;
            case WaitKind::Operation:
                due = w.operation->IsCompleted();
                break;
        }
        if (due) s.due.push_back({w.startOrder, w.id, i});
    }
    std::sort(s.due.begin(), s.due.end(), [](const Due& a, const Due& b) {
        return a.startOrder != b.startOrder ? a.startOrder < b.startOrder : a.id < b.id;
    });

    // Waits are only marked done during the walk, never moved, so the indices hold. A resumed
    // task may destroy another due task (its owner): that wait is then marked done already.
    for (size_t k = 0; k < s.due.size(); ++k) {
        Wait& w = s.waits[s.due[k].index];
        if (w.done || w.id != s.due[k].id) continue;
        w.done = true;
        std::coroutine_handle<> task = w.task;
        task.resume();
    }
}

size_t TaskScheduler::PendingWaitCount() {
    size_t n = 0;
    for (const Wait& w : State().waits) n += w.done ? 0 : 1;
    return n;
}

size_t TaskScheduler::DetachedCount() { return State().detached.size(); }

void TaskScheduler::DestroyAll() {
    SchedulerState& s = State();
    // Destroying a task destroys what it awaits; a task it held without awaiting is let go of
    // and lands here too, so keep going until none is left.
    while (!s.detached.empty()) {
        std::coroutine_handle<> task = s.detached.back();
        s.detached.pop_back();
        task.destroy();
    }
}

void TaskScheduler::ResetForTests() {
    DestroyAll();
    if (State().hookId != 0) FrameDriver::RemoveHook(State().hookId);
    State() = SchedulerState{};
}

}  // namespace platform
