// One cloud save object of the store: per user, with a name, a summary, a modification time
// (clock ticks as the game sets them) and a game file, downloadable from an address.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct CloudSaveObject {
    std::string objectId;  // the store's; empty for an object not yet created
    std::string name;
    std::string summary;
    int64_t modifiedAt = 0;
    std::string gameFileUrl;  // empty when the object has no file yet
};

}  // namespace platform
