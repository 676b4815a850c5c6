// Our stand-in for a rewarded-video advertising SDK, with the calls and callbacks a real one
// offers. The desktop form "plays" a video as a countdown (the front end may draw SecondsLeft;
// headless, a log line says it plays) and then reports what its outcome setting says.
//
// Threads: like a real SDK, every callback arrives on the SDK's own worker thread, never on the
// main thread. The listener must only hand the news over (queue it) and log. Calls into the SDK
// come from the main thread.
//
// Outcomes (setting "AdOutcome", or SetOutcome): "success" (loads succeed; a shown video starts,
// rewards, ends, closes), "not_ready" (loads never complete), "load_failure" (loads fail),
// "play_failure" (loads succeed; showing fails), "closed" (closed before the reward).
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

enum class AdOutcome { Success, NotReady, LoadFailure, PlayFailure, ClosedBeforeReward };

// What the SDK tells about a video it started, ended, rewarded or closed.
struct AdCallbackInfo {
    std::string placementId;
    std::string network = "kelvaro-desktop";
    nlohmann::ordered_json ToJson() const;
};

class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnAdLoad(const std::string& placementId) = 0;
    virtual void OnAdLoadFail(const std::string& placementId, int code, const std::string& message) = 0;
    virtual void OnAdVideoStart(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoEnd(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoPlayFail(const std::string& message) = 0;
    virtual void OnAdClick(const std::string& placementId) = 0;
    virtual void OnReward(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoClosed(const AdCallbackInfo& info) = 0;
};

class RewardedVideoSdk {
public:
    // The app key is a secret: it is checked for its form and kept, never logged.
    static void Init(const std::string& appId, const std::string& appKey);
    static bool IsInitialised();
    static void SetDebug(bool on);
    // Null stops the callbacks.
    static void SetListener(IRewardedVideoListener* listener);

    static void LoadRewardedVideo(const std::string& placementId,
                                  const std::map<std::string, std::string>& extras);
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);

    // The desktop stand-in's controls.
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome GetOutcome();
    static bool ParseOutcome(const std::string& text, AdOutcome& out);
    static void SetVideoSeconds(float seconds);
    static bool IsPlaying();
    static float SecondsLeft();

    // Blocks until the worker has delivered every callback of the calls made so far (tests).
    static void WaitIdle();
    // Stops the worker and forgets everything (tests).
    static void ResetForTests();
};

}  // namespace platform
