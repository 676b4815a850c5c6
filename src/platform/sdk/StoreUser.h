// A store account as the login hands it out: the player's open id (the identity the compliance
// kit and the store analytics know) and a display name.
#pragma once

#include <string>

namespace platform {

struct StoreUser {
    std::string openId;
    std::string nickname;
};

}  // namespace platform
