// The store's play-time compliance kit's set-up: the game id (the store client id) and how the
// kit presents its account dialogs.
#pragma once

#include <string>

namespace platform {

struct ComplianceConfig {
    std::string gameId;
    bool useStoreLogin = true;
    bool showSwitchAccount = false;
};

}  // namespace platform
