// The profile of the logged-in store user: its open id.
#pragma once

#include <string>

namespace platform {

struct StoreProfile {
    std::string openId;
};

}  // namespace platform
