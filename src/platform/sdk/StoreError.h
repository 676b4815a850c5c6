// A store call that failed (no network, not logged in, refused), with the store's message.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
