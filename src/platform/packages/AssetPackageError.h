// The error the asset packages raise when they are used in a way they cannot serve (a load
// before they were initialised).
#pragma once

#include <stdexcept>

namespace platform {

class AssetPackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
