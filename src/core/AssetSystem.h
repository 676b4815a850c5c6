// The asset system, the first system of the start-up (Global::AssetSys). Its start brings the
// packaged files and, asynchronously, the hot update; until the asset packages arrive it only
// starts as every system does.
#pragma once

#include "core/BaseSystem.h"

class AssetSystem : public BaseSystem {
public:
    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
};
