// Outcomes of the asset packages' operations: whether they succeeded, and otherwise why, as a
// text for the log.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct PackageOperationResult {
    bool succeeded = false;
    std::string error;
};

struct PackageVersionResult {
    bool succeeded = false;
    int32_t version = 0;
    std::string error;
};

}  // namespace platform
