// The rewarded-advert system, the last system of the start-up (Global::ADSys).
//
// It drives the advert SDK for the game's two placements and reports outcomes on the typed bus.
// The SDK's callbacks run on the SDK's own thread: they only log and append to a guarded queue
// (the one structure shared between threads). A 0.5 s loop of the frame-loop clock drains the
// queue on the main thread, in arrival order: a reward of the heir re-roll placement raises
// OnRewardADFinish_Role (19), a reward of the equipment refresh placement
// OnRewardADFinish_Equip (20), a failure OnRewardADFailed (21) with "Failed"; a reward naming
// any other placement is logged and dropped.
//
// Loads: both placements are preloaded at start; a request that finds no video ready reloads
// its placement and fails at once (one failure event, whatever its reload then does); a video
// that closes or fails to play has its placement reloaded. A load that fails is only logged:
// no request ever waits on a load, since a request without a ready video fails at once.
//
// The SDK's settings ("AdAppId", "AdAppKey", the two placement ids) come from platform::Settings;
// the app id and key are never logged.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "core/BaseSystem.h"
#include "core/IADSystem.h"
#include "platform/sdk/RewardedVideoSdk.h"

class ADSystem : public BaseSystem, public IADSystem, public platform::IRewardedVideoListener {
public:
    ~ADSystem() override;

    void StartSystem() override;
    void ShowAD(int32_t index) override;
    // The drain, every 0.5 s on the main thread.
    void OnServiceUpdate();

    const std::string& ReSelectRoleAdId() const { return _reSelectRoleAdId; }
    const std::string& ReFreshEquipAdId() const { return _reFreshEquipAdId; }

    static constexpr const char* kFailed = "Failed";

    // SDK callbacks, on the SDK's thread.
    void OnAdLoad(const std::string& placementId) override;
    void OnAdLoadFail(const std::string& placementId, int code, const std::string& message) override;
    void OnAdVideoStart(const platform::AdCallbackInfo& info) override;
    void OnAdVideoEnd(const platform::AdCallbackInfo& info) override;
    void OnAdVideoPlayFail(const std::string& message) override;
    void OnAdClick(const std::string& placementId) override;
    void OnReward(const platform::AdCallbackInfo& info) override;
    void OnAdVideoClosed(const platform::AdCallbackInfo& info) override;

private:
    // What a callback leaves for the main thread.
    struct Outcome {
        enum class Kind { Failed, Reward, Reload } kind = Kind::Failed;
        std::string placementId;
    };

    void LoadVideo(const std::string& id);
    void Enqueue(Outcome outcome);

    bool _initalized = false;
    std::string _reSelectRoleAdId;
    std::string _reFreshEquipAdId;

    std::mutex _queueMutex;
    std::deque<Outcome> _queue;  // guarded by _queueMutex
    std::string _showing;        // guarded by _queueMutex: the placement of the video on screen
};
