// The scheduler of the game's asynchronous steps (platform::Task): the one place where a
// suspended task is resumed.
//
// Contract:
// - Main thread only. A task resumes only here, inside the frame driver's AfterUpdate phase, that
//   is right after every behaviour's Update (the game clock's timer walk and its OnUpdate
//   subscribers have run) and before LateUpdate. The scheduler adds its AfterUpdate hook the
//   first time a task waits.
// - Each frame, every wait that was pending when the resumption point began and is due then is
//   resumed once, in the order in which the waiting tasks were started. A wait that begins
//   during the resumption point (a resumed task waiting again) is looked at from the next frame.
// - NextFrame: due at the first resumption point of a later frame than the one it began in.
// - Delay: counts the scaled frame time (Time::DeltaTime) of every later frame; due once the sum
//   reaches its length. It follows the time scale, stands still at time scale 0, and knows
//   nothing of the game clock's timer pause. A length of 0 or less is due on the next frame.
//   A delay given a cancellation is also due at the first resumption point after its source is
//   cancelled, whatever frame it began in.
// - Operation: due at the first resumption point after its source completed (at once if it had
//   completed before the wait began: the task then does not suspend at all).
// - A wait whose task is destroyed first is dropped.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

namespace detail {
class OperationStateBase;
struct CancellationState;
}

class TaskScheduler {
public:
    // Each returns the wait's id, for CancelWait.
    static uint64_t WaitNextFrame(std::coroutine_handle<> task, uint64_t startOrder);
    static uint64_t WaitDelay(std::coroutine_handle<> task, uint64_t startOrder, float seconds);
    static uint64_t WaitDelay(std::coroutine_handle<> task, uint64_t startOrder, float seconds,
                              std::shared_ptr<const detail::CancellationState> cancellation);
    static uint64_t WaitOperation(std::coroutine_handle<> task, uint64_t startOrder,
                                  std::shared_ptr<const detail::OperationStateBase> operation);
    // Drops a pending wait; an id that is no longer pending is ignored.
    static void CancelWait(uint64_t waitId);

    // The start order of a task being created.
    static uint64_t NextStartOrder();

    // Tasks that nobody holds any more: the scheduler owns them until they finish.
    static void AddDetached(std::coroutine_handle<> task);
    static void RemoveDetached(std::coroutine_handle<> task);

    // The resumption point; the frame driver's hook calls it.
    static void ResumeDue();

    static size_t PendingWaitCount();
    static size_t DetachedCount();

    // Destroys every task the scheduler owns, unfinished, with everything they await (the
    // engine's shutdown).
    static void DestroyAll();
    // DestroyAll, and forgets every wait and the frame hook.
    static void ResetForTests();
};

}  // namespace platform
