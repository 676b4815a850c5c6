/*
 * Simulates rewarded-video adverts with a queue of jobs that one lazily started worker thread runs
 * in order. Loading and showing only post a closure; the closure reads the outcome setting when it
 * runs and turns it into listener callbacks. One state object holds the queue, the settings and
 * the playback progress behind a single mutex, which is released while a job runs so that the job
 * can take it again. A load marks its placement ready, and showing clears that mark before the
 * video is queued.
 */
#include "platform/sdk/RewardedVideoSdk.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct SdkState {
    std::mutex mutex;
    std::condition_variable wake;
    // Signalled by the worker when a job ends and the queue is empty; WaitIdle sleeps on it.
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    // True from the moment a job leaves the queue until it returns. Without it the queue would
    // look finished while its last job is still running.
    bool busy = false;
    bool stopping = false;
    std::thread worker;

    // Shared with the worker, under mutex.
    IRewardedVideoListener* listener = nullptr;
    // Placements loaded but not yet shown. Being a set, it counts two loads of one placement as a
    // single video.
    std::set<std::string> ready;
    AdOutcome outcome = AdOutcome::Success;
    float videoSeconds = 3.0f;
    bool playing = false;
    float secondsLeft = 0.0f;

    // Main thread only.
    bool initialised = false;
    bool debug = false;
    std::string appId;
    std::string appKey;

    // At process exit the worker must be gone before the state it uses.
    ~SdkState() {
        {
            // The flag changes under the mutex so that the worker cannot check it, miss the
            // notification and then sleep for good.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }
};

SdkState& State() {
    static SdkState state;
    return state;
}

void WorkerLoop() {
    SdkState& s = State();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stopping || !s.jobs.empty(); });
        // Stopping wins over pending work: jobs still in the queue are not started.
        if (s.stopping) return;
        std::function<void()> job = std::move(s.jobs.front());
        s.jobs.pop_front();
        s.busy = true;
        // Jobs call Listener() and Outcome(), which lock this same non-recursive mutex, so holding
        // it here would deadlock. The job was moved out first because Post may change the queue
        // meanwhile.
        lock.unlock();
        job();
        lock.lock();
        s.busy = false;
        if (s.jobs.empty()) s.idle.notify_all();
    }
}

// Starts the worker on the first job, and again after ResetForTests has joined the old one. A new
// worker blocks on the mutex held here, so it first looks at the queue once the job is in it.
void Post(std::function<void()> job) {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.worker.joinable()) {
        s.stopping = false;
        s.worker = std::thread(WorkerLoop);
    }
    s.jobs.push_back(std::move(job));
    s.wake.notify_one();
}

// Copies the pointer and releases the lock before the caller uses it, so a callback may itself
// call functions that lock the state.
IRewardedVideoListener* Listener() {
    std::lock_guard lock(State().mutex);
    return State().listener;
}

AdOutcome Outcome() {
    std::lock_guard lock(State().mutex);
    return State().outcome;
}

// The pretend video: counts down on the worker thread, in small steps so a reset stops it.
void PlayCountdown(float seconds) {
    SdkState& s = State();
    // A fixed deadline on the steady clock keeps late wake-ups from adding up and ignores changes
    // of the system time. With zero seconds the first check already ends the loop.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(s.mutex);
    s.playing = true;
    for (;;) {
        auto now = std::chrono::steady_clock::now();
        if (now >= end || s.stopping) break;
        s.secondsLeft = std::chrono::duration<float>(end - now).count();
        // The wait gives up the mutex, so the main thread can read the progress and post jobs. The
        // predicate ignores a wake-up caused by Post; only stopping ends the wait before its 50
        // ms. A 3 second video thus refreshes secondsLeft about 60 times.
        s.wake.wait_for(lock, std::chrono::milliseconds(50), [&] { return s.stopping; });
    }
    s.secondsLeft = 0.0f;
    s.playing = false;
}

// Demands the exact length and lower-case characters: 'g' passes in the app id but not in the
// hexadecimal key, and 'A' fails in both.
bool ValidForm(const std::string& text, size_t length, bool hexOnly) {
    if (text.size() != length) return false;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        bool hex = c >= 'a' && c <= 'f';
        bool lower = c >= 'a' && c <= 'z';
        if (!(digit || (hexOnly ? hex : lower))) return false;
    }
    return true;
}

}  // namespace

nlohmann::ordered_json AdCallbackInfo::ToJson() const {
    return {{"placementId", placementId}, {"network", network}};
}

void RewardedVideoSdk::Init(const std::string& appId, const std::string& appKey) {
    SdkState& s = State();
    // A wrong form only earns a warning; the values are kept and initialisation goes on.
    if (!ValidForm(appId, 14, false)) Log::Warning("advert SDK: the app id does not have the expected form");
    if (!ValidForm(appKey, 32, true)) Log::Warning("advert SDK: the app key does not have the expected form");
    s.appId = appId;
    s.appKey = appKey;
    s.initialised = true;
    Log::Info("advert SDK: initialised (desktop stand-in)");
}

bool RewardedVideoSdk::IsInitialised() { return State().initialised; }

void RewardedVideoSdk::SetDebug(bool on) { State().debug = on; }

void RewardedVideoSdk::SetListener(IRewardedVideoListener* listener) {
    std::lock_guard lock(State().mutex);
    State().listener = listener;
}

void RewardedVideoSdk::LoadRewardedVideo(const std::string& placementId,
                                         const std::map<std::string, std::string>& extras) {
    (void)extras;
    if (State().debug) Log::Info("advert SDK: load requested for " + placementId);
    Post([placementId] {
        AdOutcome outcome = Outcome();
        if (outcome == AdOutcome::NotReady) return;  // the network never answers
        if (outcome == AdOutcome::LoadFailure) {
            if (auto* l = Listener()) l->OnAdLoadFail(placementId, 1001, "no fill");
            return;
        }
        {
            // The mark is set before the callback, so a listener that asks IsReady from OnAdLoad
            // gets true. The inner scope frees the mutex before Listener() locks it.
            std::lock_guard lock(State().mutex);
            State().ready.insert(placementId);
        }
        if (auto* l = Listener()) l->OnAdLoad(placementId);
    });
}

bool RewardedVideoSdk::IsReady(const std::string& placementId) {
    std::lock_guard lock(State().mutex);
    return State().ready.count(placementId) != 0;
}

void RewardedVideoSdk::Show(const std::string& placementId) {
    float seconds = 0.0f;
    {
        std::lock_guard lock(State().mutex);
        // A shown video is used up; a new one needs a new load.
        State().ready.erase(placementId);
        // The length is fixed when the show is requested, so a later SetVideoSeconds affects later
        // shows only. The outcome is read when the job starts.
        seconds = State().videoSeconds;
    }
    Log::Info("advert SDK: playing a rewarded video for " + placementId);
    Post([placementId, seconds] {
        AdOutcome outcome = Outcome();
        AdCallbackInfo info{placementId};
        if (outcome == AdOutcome::PlayFailure) {
            if (auto* l = Listener()) l->OnAdVideoPlayFail("video could not be played");
            return;
        }
        // The listener is fetched anew for each callback, so setting null during the video
        // silences the callbacks after it.
        if (auto* l = Listener()) l->OnAdVideoStart(info);
        PlayCountdown(seconds);
        // Success gives start, reward, end, closed; ClosedBeforeReward gives start and closed
        // after the same countdown.
        if (outcome != AdOutcome::ClosedBeforeReward) {
            if (auto* l = Listener()) l->OnReward(info);
            if (auto* l = Listener()) l->OnAdVideoEnd(info);
        }
        if (auto* l = Listener()) l->OnAdVideoClosed(info);
    });
}

void RewardedVideoSdk::SetOutcome(AdOutcome outcome) {
    std::lock_guard lock(State().mutex);
    State().outcome = outcome;
}

AdOutcome RewardedVideoSdk::GetOutcome() { return Outcome(); }

// Matches the whole text, case included; on an unknown name it returns false and leaves out
// unchanged.
bool RewardedVideoSdk::ParseOutcome(const std::string& text, AdOutcome& out) {
    static const std::pair<const char*, AdOutcome> kNames[] = {
        {"success", AdOutcome::Success},
        {"not_ready", AdOutcome::NotReady},
        {"load_failure", AdOutcome::LoadFailure},
        {"play_failure", AdOutcome::PlayFailure},
        {"closed", AdOutcome::ClosedBeforeReward},
    };
    for (const auto& [name, value] : kNames) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

void RewardedVideoSdk::SetVideoSeconds(float seconds) {
    std::lock_guard lock(State().mutex);
    State().videoSeconds = seconds < 0.0f ? 0.0f : seconds;
}

bool RewardedVideoSdk::IsPlaying() {
    std::lock_guard lock(State().mutex);
    return State().playing;
}

float RewardedVideoSdk::SecondsLeft() {
    std::lock_guard lock(State().mutex);
    return State().secondsLeft;
}

void RewardedVideoSdk::WaitIdle() {
    SdkState& s = State();
    std::unique_lock lock(s.mutex);
    // Must not be called from a callback: busy stays true until that job returns, so the wait
    // would never end.
    s.idle.wait(lock, [&] { return s.jobs.empty() && !s.busy; });
}

void RewardedVideoSdk::ResetForTests() {
    SdkState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        s.wake.notify_all();
    }
    // Joined without the mutex, since the worker needs it to see the flag and leave. Only then is
    // the state cleared, with no job left to write to it.
    if (s.worker.joinable()) s.worker.join();
    std::lock_guard lock(s.mutex);
    s.jobs.clear();
    s.busy = false;
    s.stopping = false;
    s.listener = nullptr;
    s.ready.clear();
    s.outcome = AdOutcome::Success;
    s.videoSeconds = 3.0f;
    s.playing = false;
    s.secondsLeft = 0.0f;
    s.initialised = false;
    s.debug = false;
    s.appId.clear();
    s.appKey.clear();
}

}  // namespace platform
