// The rewarded-advert system, the last system of the start-up (Global::ADSys). Until the advert
// service arrives it only starts as every system does.
#pragma once

#include "core/BaseSystem.h"
#include "core/IADSystem.h"

class ADSystem : public BaseSystem, public IADSystem {
public:
    void StartSystem() override;
};
