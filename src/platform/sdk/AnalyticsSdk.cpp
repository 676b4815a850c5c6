#include "platform/sdk/AnalyticsSdk.h"

#include <map>
#include <optional>

#include "platform/base/AppendLog.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

struct AnalyticsState {
    bool started = false;
    int autoMask = 0;
    bool installNew = false;
    bool endSent = false;
    std::string project;
    std::string deviceId;
    std::string distinctId;
    AnalyticsSdk::SuperPropertiesProvider provider;
    std::map<std::string, double> timers;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

std::filesystem::path DeviceIdFile() { return Paths::DataDir() / "analytics_device_id"; }

void Write(const std::string& name, const AnalyticsSdk::Properties* properties) {
    AnalyticsState& s = State();
    if (!s.started) return;
    AnalyticsSdk::Properties props = AnalyticsSdk::Properties::object();
    if (s.provider) {
        AnalyticsSdk::Properties super = s.provider();
        if (super.is_object()) props = std::move(super);
    }
    if (properties != nullptr && properties->is_object()) {
        for (const auto& [k, v] : properties->items()) props[k] = v;
    }
    AnalyticsSdk::Properties event = {{"event", name},
                                      {"time", Time::UnscaledTime()},
                                      {"distinct_id", s.distinctId},
                                      {"properties", std::move(props)}};
    auto timer = s.timers.find(name);
    if (timer != s.timers.end()) {
        event["duration"] = Time::UnscaledTime() - timer->second;
        s.timers.erase(timer);
    }
    if (!AppendLine(AnalyticsSdk::EventLogFile(), event.dump())) {
        Log::Warning("analytics: cannot append to " + AnalyticsSdk::EventLogFile().string());
    }
}

}  // namespace

std::filesystem::path AnalyticsSdk::EventLogFile() { return Paths::DataDir() / "analytics.jsonl"; }
std::filesystem::path AnalyticsSdk::UserPropertiesFile() {
    return Paths::DataDir() / "analytics_user.json";
}

void AnalyticsSdk::Start(const std::string& project, const std::string& serverUrl) {
    (void)serverUrl;
    AnalyticsState& s = State();
    if (s.started) return;
    s.project = project;
    auto stored = FileSystem::ReadFile(DeviceIdFile());
    if (stored && !stored->empty()) {
        s.deviceId = *stored;
    } else {
        s.deviceId = Guid::NewGuid().ToString();
        s.installNew = true;
        if (!FileSystem::WriteFileAtomic(DeviceIdFile(), s.deviceId)) {
            Log::Warning("analytics: cannot keep the device id in " + DeviceIdFile().string());
        }
    }
    s.distinctId = s.deviceId;
    s.started = true;
    FrameDriver::AddHook(FramePhase::Quit, [] { AnalyticsSdk::NotifyAppEnd(); });
}

bool AnalyticsSdk::IsStarted() { return State().started; }

void AnalyticsSdk::EnableAutoTrack(int mask) {
    AnalyticsState& s = State();
    s.autoMask = mask;
    if ((mask & kAppInstall) != 0 && s.installNew) {
        s.installNew = false;
        Write("$AppInstall", nullptr);
    }
    if ((mask & kAppStart) != 0) Write("$AppStart", nullptr);
}

std::string AnalyticsSdk::GetDeviceId() { return State().deviceId; }

void AnalyticsSdk::Identify(const std::string& distinctId) { State().distinctId = distinctId; }

void AnalyticsSdk::SetDynamicSuperPropertiesProvider(SuperPropertiesProvider provider) {
    State().provider = std::move(provider);
}

void AnalyticsSdk::TimeEvent(const std::string& name) {
    State().timers[name] = Time::UnscaledTime();
}

void AnalyticsSdk::Track(const std::string& name, const Properties* properties) {
    Write(name, properties);
}

void AnalyticsSdk::UserSetOnce(const Properties& properties) {
    if (!State().started || !properties.is_object()) return;
    auto text = FileSystem::ReadFile(UserPropertiesFile());
    Properties stored = text ? Properties::parse(*text, nullptr, false) : Properties::object();
    if (!stored.is_object()) stored = Properties::object();
    bool changed = false;
    for (const auto& [k, v] : properties.items()) {
        if (stored.contains(k)) continue;  // set once: the first value stays
        stored[k] = v;
        changed = true;
    }
    if (changed && !FileSystem::WriteFileAtomic(UserPropertiesFile(), stored.dump(2))) {
        Log::Warning("analytics: cannot write " + UserPropertiesFile().string());
    }
}

void AnalyticsSdk::NotifyAppEnd() {
    AnalyticsState& s = State();
    if (!s.started || s.endSent || (s.autoMask & kAppEnd) == 0) return;
    s.endSent = true;
    Write("$AppEnd", nullptr);
}

void AnalyticsSdk::ResetForTests() { State() = AnalyticsState{}; }

}  // namespace platform
