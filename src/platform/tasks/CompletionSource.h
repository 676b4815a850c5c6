// The producer side of a platform operation: a platform service creates one, hands its
// Operation to the game, and completes it once, with a result or a failure, when the work is
// done. Completing may happen on any thread; the awaiting task still resumes on the main thread
// at the frame's resumption point. A second completion is refused (returns false) and changes
// nothing.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/Operation.h"

namespace platform {

template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::OperationState<T>>()) {}

    Operation<T> GetOperation() const { return Operation<T>(_state); }

    template <typename... U>
    bool SetResult(U&&... value) {
        return _state->SetResult(std::forward<U>(value)...);
    }

    bool SetException(std::exception_ptr failure) { return _state->SetFailure(std::move(failure)); }

    template <typename E>
    bool SetException(E failure) {
        return SetException(std::make_exception_ptr(std::move(failure)));
    }

    bool IsCompleted() const { return _state->IsCompleted(); }

private:
    std::shared_ptr<detail::OperationState<T>> _state;
};

}  // namespace platform
