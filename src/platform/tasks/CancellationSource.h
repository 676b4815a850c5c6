// The owning side of a cancellation: whoever started a wait keeps the source and may cancel it;
// the wait holds the source's token (CancellationToken.h).
//
// - Cancel() asks once: the first call marks the source cancelled and returns true; every later
//   call returns false and changes nothing. A cancel after the wait has ended reaches no one.
// - A source cancels only the waits that were handed its token; a new wait needs a new source
//   once this one is cancelled (a cancelled source stays cancelled).
// Main thread only.
#pragma once

#include <memory>

#include "platform/tasks/CancellationToken.h"

namespace platform {

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

    bool Cancel() {
        if (_state->cancelled)
            return false;
        _state->cancelled = true;
        return true;
    }
    bool IsCancellationRequested() const { return _state->cancelled; }
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform
