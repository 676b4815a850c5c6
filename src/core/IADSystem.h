// The rewarded-advert service as the rest of the game sees it (Global::ADSys). Its requests
// arrive with the advert service itself.
#pragma once

class IADSystem {
public:
    virtual ~IADSystem() = default;
};
