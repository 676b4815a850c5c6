// A store call that failed (no network, not logged in, refused), with the store's message and,
// for the store's own errors, its integer code (0 when the store gave none).
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
    StoreError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    int Code() const { return _code; }

private:
    int _code = 0;
};

}  // namespace platform
