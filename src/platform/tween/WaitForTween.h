// Awaiting a tween from a task: `bool completed = co_await WaitForTween(tween);` resumes once the
// tween has ended, true when it completed, false when it was killed (its node destroyed
// included), so a killed tween never leaves its task waiting. An empty handle or a tween that
// already ended continues at once.
#pragma once

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Operation.h"
#include "platform/tween/Tween.h"

namespace platform {

inline Operation<bool> WaitForTween(Tween tween) {
    CompletionSource<bool> done;
    if (!tween.IsValid()) {
        done.SetResult(false);
        return done.GetOperation();
    }
    tween.OnEnd([done](bool completed) mutable { done.SetResult(completed); });
    return done.GetOperation();
}

}  // namespace platform
