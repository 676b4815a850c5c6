// Raised when a key is registered twice where each may be registered once (a view group's
// template paths).
#pragma once

#include <stdexcept>
#include <string>

class UIDuplicateKeyError : public std::invalid_argument {
public:
    explicit UIDuplicateKeyError(const std::string& message) : std::invalid_argument(message) {}
};
