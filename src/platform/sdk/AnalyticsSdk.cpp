/*
 * Builds analytics events as JSON and appends them to a log, with all state in one static object.
 * Start must come first: it loads or makes the device id, and until then Write drops events.
 * Automatic and tracked events both pass through Write, which merges the properties, closes a
 * running timer and appends one line. User properties take a separate path, a JSON file that is
 * read, extended and replaced.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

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

// A device id is a UUID in its text form: 36 characters, hex digits with dashes at 8, 13, 18
// and 23. Anything else in the file (a torn write, a bad byte, megabytes of junk) is no id.
constexpr std::size_t kDeviceIdMaxBytes = 64;

// Checks only the shape; upper and lower case hex digits both pass, and the version digits are not
// looked at.
bool IsUuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// The stored id, or a new one kept in its place. True when the id is new.
bool LoadOrMakeDeviceId(std::string& id) {
    const std::filesystem::path file = DeviceIdFile();
    std::error_code ec;
    // Noted before the read to tell a first run, which stays silent, from a file whose content is
    // unusable, which is logged.
    const bool present = std::filesystem::exists(file, ec);
    // The cap is above 36 so that an overlong file still shows as too long, while a huge one is
    // not read whole. Even one trailing newline makes 37 characters and fails the check.
    auto stored = FileSystem::ReadFileHead(file, kDeviceIdMaxBytes);
    if (stored && IsUuidText(*stored)) {
        id = *stored;
        return false;
    }
    if (present) {
        Log::Warning("analytics: the device id in " + file.string() +
                     " is not a UUID; a new one replaces it");
    }
    id = Guid::NewGuid().ToString();
    if (!FileSystem::WriteFileAtomic(file, id)) {
        // Failing to save is not fatal: the new id still serves this run, but the next run will
        // not find it.
        Log::Warning("analytics: cannot keep the device id in " + file.string());
    }
    return true;
}

void Write(const std::string& name, const AnalyticsSdk::Properties* properties) {
    AnalyticsState& s = State();
    // Returns before the provider is called or a timer is closed, so a dropped event leaves its
    // timer running.
    if (!s.started) return;
    AnalyticsSdk::Properties props = AnalyticsSdk::Properties::object();
    if (s.provider) {
        // Asked anew for each event, so the values are those of the moment of writing. A result
        // that is not an object is left out.
        AnalyticsSdk::Properties super = s.provider();
        if (super.is_object()) props = std::move(super);
    }
    if (properties != nullptr && properties->is_object()) {
        // Event properties go in second and win over a super property of the same name.
        for (const auto& [k, v] : properties->items()) props[k] = v;
    }
    AnalyticsSdk::Properties event = {{"event", name},
                                      {"time", Time::UnscaledTime()},
                                      {"distinct_id", s.distinctId},
                                      {"properties", std::move(props)}};
    auto timer = s.timers.find(name);
    if (timer != s.timers.end()) {
        event["duration"] = Time::UnscaledTime() - timer->second;
        // A timer serves one event: TimeEvent at 10.0 and Track at 12.5 give a duration of 2.5,
        // and the next Track of that name has none. It is used up even if the append below fails.
        s.timers.erase(timer);
    }
    // A text that is not UTF-8 (a player's name from a damaged save) is written with replacement
    // characters rather than throwing out of every event.
    const std::string line =
        event.dump(-1, ' ', false, AnalyticsSdk::Properties::error_handler_t::replace);
    if (!AppendLine(AnalyticsSdk::EventLogFile(), line)) {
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
    // A repeated Start changes nothing and adds no second quit hook.
    if (s.started) return;
    s.project = project;
    s.installNew = LoadOrMakeDeviceId(s.deviceId);
    // Overwrites any earlier id, so Identify takes effect only when called after Start.
    s.distinctId = s.deviceId;
    s.started = true;
    FrameDriver::AddHook(FramePhase::Quit, [] { AnalyticsSdk::NotifyAppEnd(); });
}

bool AnalyticsSdk::IsStarted() { return State().started; }

void AnalyticsSdk::EnableAutoTrack(int mask) {
    AnalyticsState& s = State();
    s.autoMask = mask;
    if ((mask & kAppInstall) != 0 && s.installNew) {
        // Cleared before writing, so a second call with the install bit does not report the
        // install again.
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
    // Starting a timer that is already running restarts it from now.
    State().timers[name] = Time::UnscaledTime();
}

void AnalyticsSdk::Track(const std::string& name, const Properties* properties) {
    Write(name, properties);
}

void AnalyticsSdk::UserSetOnce(const Properties& properties) {
    if (!State().started || !properties.is_object()) return;
    auto text = FileSystem::ReadFile(UserPropertiesFile());
    // With exceptions off, damaged JSON parses to a discarded value; that is not an object, so the
    // next line starts again from an empty one.
    Properties stored = text ? Properties::parse(*text, nullptr, false) : Properties::object();
    if (!stored.is_object()) stored = Properties::object();
    bool changed = false;
    for (const auto& [k, v] : properties.items()) {
        if (stored.contains(k)) continue;  // set once: the first value stays
        stored[k] = v;
        changed = true;
    }
    // The file is written only when a key was added, so repeating known properties costs a read
    // but no write.
    if (changed && !FileSystem::WriteFileAtomic(UserPropertiesFile(), stored.dump(2))) {
        Log::Warning("analytics: cannot write " + UserPropertiesFile().string());
    }
}

void AnalyticsSdk::NotifyAppEnd() {
    AnalyticsState& s = State();
    // The app end is written at most once per start, and only if the mask asked for it.
    if (!s.started || s.endSent || (s.autoMask & kAppEnd) == 0) return;
    s.endSent = true;
    Write("$AppEnd", nullptr);
}

void AnalyticsSdk::ResetForTests() { State() = AnalyticsState{}; }

}  // namespace platform
