// Raised by GameObjectPool::ClearPool for a path that has no pool; the message is
// " Not Found Pool :" + the path.
#pragma once

#include <stdexcept>
#include <string>

class PoolNotFoundError : public std::runtime_error {
public:
    explicit PoolNotFoundError(const std::string& localPath)
        : std::runtime_error(" Not Found Pool :" + localPath) {}
};
