// The reading side of a cancellation (CancellationSource.h): what a wait is handed so that it can
// end early. Copies share one state. A default token belongs to no source and is never
// cancelled. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace platform {

namespace detail {

struct CancellationState {
    bool cancelled = false;
};

}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state)
        : _state(std::move(state)) {}

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    // Whether a source stands behind the token (a default token has none).
    bool CanBeCanceled() const { return static_cast<bool>(_state); }

    const std::shared_ptr<const detail::CancellationState>& State() const { return _state; }

private:
    std::shared_ptr<const detail::CancellationState> _state;
};

}  // namespace platform
