/*
 * Plays rewarded videos through an SDK and turns what happens to them into game events. ShowAD,
 * when no video is ready, and several SDK callbacks append outcomes to a queue; the repeating
 * OnServiceUpdate takes them out, broadcasts failures and rewards, and reloads placements.
 * StartSystem must run first, since it reads the placement ids, registers the listener and starts
 * that loop.
 */
#include "core/ADSystem.h"

#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"
#include "core/Observable.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"

using platform::Log;

ADSystem::~ADSystem() {
    // StartSystem gave the SDK a pointer to this object, so it is withdrawn here; a system that
    // never started has nothing to withdraw.
    if (_initalized) platform::RewardedVideoSdk::SetListener(nullptr);
}

void ADSystem::StartSystem() {
    BaseSystem::StartSystem();
    // A repeated start runs only the base start; going on would add a second drain loop.
    if (_initalized) return;
    _reSelectRoleAdId = platform::Settings::GetString("AdPlacementReSelectRole");
    _reFreshEquipAdId = platform::Settings::GetString("AdPlacementReFreshEquip");
    platform::RewardedVideoSdk::Init(platform::Settings::GetString("AdAppId"),
                                     platform::Settings::GetString("AdAppKey"));
    platform::RewardedVideoSdk::SetDebug(true);
    platform::AdOutcome outcome;
    // Text that ParseOutcome does not accept leaves the SDK's outcome as it was.
    if (platform::RewardedVideoSdk::ParseOutcome(platform::Settings::GetString("AdOutcome", "success"),
                                                 outcome)) {
        platform::RewardedVideoSdk::SetOutcome(outcome);
    }
    // The listener is registered before the first loads, so it is in place when their results
    // arrive.
    platform::RewardedVideoSdk::SetListener(this);
    LoadVideo(_reSelectRoleAdId);
    LoadVideo(_reFreshEquipAdId);
    _initalized = true;
    Observable::DelayLoop(0.5f, platform::Delegate<>::Bind<&ADSystem::OnServiceUpdate>(this));
}

void ADSystem::LoadVideo(const std::string& id) {
    platform::RewardedVideoSdk::LoadRewardedVideo(id, {});
}

void ADSystem::ShowAD(int32_t index) {
    // Index 0 picks the role placement; any other value, negative ones included, picks the
    // equipment placement.
    const std::string& placement = index == 0 ? _reSelectRoleAdId : _reFreshEquipAdId;
    if (platform::RewardedVideoSdk::IsReady(placement)) {
        {
            // Recorded before Show, because a callback on the SDK's thread may need it at once.
            // The lock ends before Show, so such a callback can take the mutex.
            std::lock_guard lock(_queueMutex);
            _showing = placement;
        }
        platform::RewardedVideoSdk::Show(placement);
        return;
    }
    LoadVideo(placement);
    // Queued rather than broadcast here, so listeners hear of the failure from the drain, after
    // this call has returned.
    Enqueue({Outcome::Kind::Failed, {}});
}

void ADSystem::Enqueue(Outcome outcome) {
    // Takes the mutex itself, so callers must have released it: std::mutex is not recursive.
    std::lock_guard lock(_queueMutex);
    _queue.push_back(std::move(outcome));
}

void ADSystem::OnServiceUpdate() {
    for (;;) {
        Outcome next;
        {
            // The lock covers only taking one outcome out. Listeners run without it, since a
            // handler that calls ShowAD may lock the same mutex; an outcome added that way is
            // handled in this same pass.
            std::lock_guard lock(_queueMutex);
            if (_queue.empty()) return;
            next = std::move(_queue.front());
            _queue.pop_front();
        }
        switch (next.kind) {
            case Outcome::Kind::Reload:
                LoadVideo(next.placementId);
                break;
            case Outcome::Kind::Failed:
                EventDispatcher::Broadcast<EventsType::OnRewardADFailed>(std::string(kFailed));
                break;
            case Outcome::Kind::Reward:
                // If both settings hold the same id, this first test wins and the role event is
                // raised.
                if (next.placementId == _reSelectRoleAdId) {
                    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Role>(next.placementId);
                } else if (next.placementId == _reFreshEquipAdId) {
                    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(next.placementId);
                } else {
                    Log::Warning("advert: a reward for the unknown placement " + next.placementId +
                                 " was dropped");
                }
                break;
        }
    }
}

void ADSystem::OnAdLoad(const std::string& placementId) {
    Log::Info("Developer callback onAdLoad :" + placementId);
}

void ADSystem::OnAdLoadFail(const std::string& placementId, int code, const std::string& message) {
    Log::Info("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + std::to_string(code) +
              "--msg:" + message);
}

void ADSystem::OnAdVideoStart(const platform::AdCallbackInfo& info) {
    Log::Info("Developer onAdVideoStartEvent------->" + info.ToJson().dump());
}

void ADSystem::OnAdVideoEnd(const platform::AdCallbackInfo& info) {
    Log::Info("Developer onAdVideoEndEvent------->" + info.ToJson().dump());
}

void ADSystem::OnAdVideoPlayFail(const std::string& message) {
    Log::Info(nlohmann::json(message).dump());
    std::string showing;
    {
        std::lock_guard lock(_queueMutex);
        // This callback brings no placement id, so the recorded one is used. Taking it also
        // empties the record, so a repeated failure report queues no second reload; clear() is
        // needed because a moved-from string has unspecified content.
        showing = std::move(_showing);
        _showing.clear();
    }
    Enqueue({Outcome::Kind::Failed, {}});
    if (!showing.empty()) Enqueue({Outcome::Kind::Reload, showing});
}

void ADSystem::OnAdClick(const std::string& placementId) {
    Log::Info("Developer callback onAdClick :" + placementId);
}

void ADSystem::OnReward(const platform::AdCallbackInfo& info) {
    Log::Info("Developer onReward------->" + info.ToJson().dump());
    Enqueue({Outcome::Kind::Reward, info.placementId});
}

void ADSystem::OnAdVideoClosed(const platform::AdCallbackInfo& info) {
    Log::Info("Developer onAdVideoClosedEvent------->" + info.ToJson().dump());
    {
        std::lock_guard lock(_queueMutex);
        // Cleared only on a match, so the close of one placement does not erase the record of
        // another.
        if (_showing == info.placementId) _showing.clear();
    }
    Enqueue({Outcome::Kind::Reload, info.placementId});
}
