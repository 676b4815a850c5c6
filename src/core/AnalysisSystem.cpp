/*
 * Starts analytics and crash reporting, and passes the game's events on to the analytics SDK. The
 * user identity and the provider of shared properties are set before "GameStart" is sent, so both
 * are in place for it.
 */
#include "core/AnalysisSystem.h"

#include "core/Clock.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CrashReporter.h"

using platform::AnalyticsSdk;

void AnalysisSystem::StartSystem() {
    BaseSystem::StartSystem();
    AnalyticsSdk::Start(platform::Settings::GetString("AnalyticsProject", "kelvaro"),
                        platform::Settings::GetString("AnalyticsServer"));
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAppStart | AnalyticsSdk::kAppEnd |
                                  AnalyticsSdk::kAppInstall);
    AnalyticsSdk::Identify(AnalyticsSdk::GetDeviceId());
    // The lambda captures this, so the system must outlive the SDK's calls to the provider.
    AnalyticsSdk::SetDynamicSuperPropertiesProvider(
        [this] { return _dynamicProp.GetDynamicSuperProperties(); });
    AnalyticsProperties empty = AnalyticsProperties::object();
    SendEvent("GameStart", &empty);
    platform::CrashReporter::SetDebug(false);
    platform::CrashReporter::Init(platform::Settings::GetString("CrashReporterAppId"));
    platform::CrashReporter::EnableUnhandledExceptionHandler();
}

platform::Task<> AnalysisSystem::StartSystemAsync() { return BaseSystem::StartSystemAsync(); }

void AnalysisSystem::SendEvent(const std::string& key, const AnalyticsProperties* extParam) {
    platform::Log::Info("SendEvent:" + key);
    // The start of a round only starts a timer: no event is sent, and extParam is not used.
    if (key == "round_start") {
        AnalyticsSdk::TimeEvent("round_start");
        return;
    }
    // The timed "round_start" event goes out here, when the round ends, followed by "round_end"
    // with the same properties.
    if (key == "round_end") AnalyticsSdk::Track("round_start", extParam);
    AnalyticsSdk::Track(key, extParam);
}

void AnalysisSystem::SetRegisterTime() {
    AnalyticsProperties once = {{"register_time", Clock::LocalNow().ToString("yyyy-MM-dd HH:mm:ss")}};
    AnalyticsSdk::UserSetOnce(once);
}
