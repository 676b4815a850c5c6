// The outcome of a package download: it succeeded when every file arrived, matched its
// manifest entry and was stored. Each file that did not is listed once.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct DownloadFailure {
    std::string location;
    // True when the file was refused (it did not match its manifest entry, or its location is
    // not safe to store); false when it could not be fetched or stored.
    bool rejected = false;
    std::string reason;
};

struct DownloadResult {
    bool succeeded = false;
    std::vector<DownloadFailure> failures;
};

}  // namespace platform
