// Our stand-in for an analytics SDK. The desktop form appends one JSON object per event to
// analytics.jsonl in the data folder (an append-only log):
//   {"event": key, "time": <unscaled seconds>, "distinct_id": <device id>,
//    "properties": {<dynamic super properties>, <the event's properties>}, "duration": <s>}
// "duration" is present when the event's timer was running (TimeEvent), and closes it.
//
// Automatic events by mask: 1 "$AppStart" when started, 2 "$AppEnd" at quit, 32 "$AppInstall"
// the first time this data folder ever sees the SDK. The device id is made once and kept.
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsSdk {
public:
    using Properties = nlohmann::ordered_json;
    using SuperPropertiesProvider = std::function<Properties()>;

    static constexpr int kAppStart = 1;
    static constexpr int kAppEnd = 2;
    static constexpr int kAppInstall = 32;

    // Opens the event log; the server address is where a real SDK would send (never used here).
    static void Start(const std::string& project, const std::string& serverUrl);
    static bool IsStarted();
    static void EnableAutoTrack(int mask);
    static std::string GetDeviceId();
    static void Identify(const std::string& distinctId);
    static void SetDynamicSuperPropertiesProvider(SuperPropertiesProvider provider);
    static void TimeEvent(const std::string& name);
    // Null properties: none.
    static void Track(const std::string& name, const Properties* properties);
    static void UserSetOnce(const Properties& properties);

    // The app's end, for the automatic "$AppEnd" (called once at quit).
    static void NotifyAppEnd();

    static std::filesystem::path EventLogFile();
    static std::filesystem::path UserPropertiesFile();
    static void ResetForTests();
};

}  // namespace platform
