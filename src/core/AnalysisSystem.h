// The analytics system, added in the second group of the start-up (Global::analysisSys). Its
// start starts the analytics SDK (automatic app start, end and install events; the user known
// by the SDK's device id), installs GameDynamicProp as the provider of super properties, sends
// "GameStart", and starts the crash reporter. Settings: "AnalyticsProject", "AnalyticsServer",
// "CrashReporterAppId" (never logged).
#pragma once

#include <string>

#include "core/BaseSystem.h"
#include "core/GameDynamicProp.h"
#include "core/IAnalysisSystem.h"

class AnalysisSystem : public BaseSystem, public IAnalysisSystem {
public:
    using IAnalysisSystem::SendEvent;

    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override;

    // The set-once user property "register_time": local now as "yyyy-MM-dd HH:mm:ss". The
    // prologue sets it right after the "register" event.
    static void SetRegisterTime();

private:
    GameDynamicProp _dynamicProp;
};
