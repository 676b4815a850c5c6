// What the game tells the store SDK at bootstrap. The client token is a secret: nothing that
// receives this record logs it.
#pragma once

#include <string>

namespace platform {

struct StoreConfig {
    std::string clientId;
    std::string clientToken;
    std::string server;
    std::string region;
    bool analyticsEnabled = true;
    std::string analyticsChannel;
};

}  // namespace platform
