// The analytics system, added in the second group of the start-up (Global::analysisSys). Until
// the analytics service arrives it only starts as every system does.
#pragma once

#include "core/BaseSystem.h"
#include "core/IAnalysisSystem.h"

class AnalysisSystem : public BaseSystem, public IAnalysisSystem {
public:
    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
};
