// The engine's invalid-cast error: an object asked for as a type it is not.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class InvalidCastError : public std::runtime_error {
public:
    explicit InvalidCastError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
