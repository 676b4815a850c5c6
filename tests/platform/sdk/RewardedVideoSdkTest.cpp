/*
 * Forces one outcome at a time on the rewarded video SDK, loads and shows a placement, and
 * compares the exact sequence of callbacks that comes back. The recorder is installed as the SDK's
 * listener and turns each callback into a short string, stored with the thread it ran on.
 * Callbacks arrive on another thread, so every load and show is followed by WaitIdle before the
 * test thread looks at the results.
 */
#include "platform/sdk/RewardedVideoSdk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

// Records every callback with the thread it came on.
class Recorder : public IRewardedVideoListener {
public:
    // Guards both vectors while callbacks append. The tests read them without the lock, so they
    // must do so only after WaitIdle.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    // Both vectors grow under one lock, so threads[i] is the thread that delivered calls[i].
    void Add(std::string c) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(c));
        threads.push_back(std::this_thread::get_id());
    }
    void OnAdLoad(const std::string& p) override { Add("load " + p); }
    // The error code and message are dropped, so the tests pin down only the placement and the
    // order.
    void OnAdLoadFail(const std::string& p, int, const std::string&) override { Add("loadfail " + p); }
    void OnAdVideoStart(const AdCallbackInfo& i) override { Add("start " + i.placementId); }
    void OnAdVideoEnd(const AdCallbackInfo& i) override { Add("end " + i.placementId); }
    void OnAdVideoPlayFail(const std::string&) override { Add("playfail"); }
    void OnAdClick(const std::string& p) override { Add("click " + p); }
    void OnReward(const AdCallbackInfo& i) override { Add("reward " + i.placementId); }
    void OnAdVideoClosed(const AdCallbackInfo& i) override { Add("closed " + i.placementId); }
};

class RewardedVideoSdkTest : public PlatformTest {
protected:
    Recorder rec;
    void SetUp() override {
        PlatformTest::SetUp();
        RewardedVideoSdk::SetVideoSeconds(0.0f);
        RewardedVideoSdk::SetListener(&rec);
    }
    // The outcome is set before the load because some outcomes, such as LoadFailure, already show
    // there. The first WaitIdle lets the load finish before IsReady is asked. The returned list
    // holds everything recorded so far, not just this round.
    std::vector<std::string> LoadThenShow(AdOutcome outcome) {
        RewardedVideoSdk::SetOutcome(outcome);
        RewardedVideoSdk::LoadRewardedVideo("p1", {});
        RewardedVideoSdk::WaitIdle();
        if (RewardedVideoSdk::IsReady("p1")) RewardedVideoSdk::Show("p1");
        RewardedVideoSdk::WaitIdle();
        return rec.calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(RewardedVideoSdkTest, EachOutcomeGivesItsCallbacks) {
    EXPECT_EQ(LoadThenShow(AdOutcome::Success),
              (Calls{"load p1", "start p1", "reward p1", "end p1", "closed p1"}));
    EXPECT_FALSE(RewardedVideoSdk::IsReady("p1"));  // a shown video is used up
}

TEST_F(RewardedVideoSdkTest, ClosedBeforeRewardGivesNoReward) {
    EXPECT_EQ(LoadThenShow(AdOutcome::ClosedBeforeReward), (Calls{"load p1", "start p1", "closed p1"}));
}

TEST_F(RewardedVideoSdkTest, FailuresAndNotReady) {
    EXPECT_EQ(LoadThenShow(AdOutcome::LoadFailure), (Calls{"loadfail p1"}));
    rec.calls.clear();
    // NotReady reports neither a load nor a failure, so the list stays empty and needs no second
    // clear before the next round.
    EXPECT_EQ(LoadThenShow(AdOutcome::NotReady), Calls{});
    EXPECT_EQ(LoadThenShow(AdOutcome::PlayFailure), (Calls{"load p1", "playfail"}));
}

TEST_F(RewardedVideoSdkTest, CallbacksArriveOffTheMainThread) {
    LoadThenShow(AdOutcome::Success);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(rec.threads.empty());
    for (auto id : rec.threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(RewardedVideoSdkTest, OutcomeNamesParse) {
    // Starts at a value that neither successful parse yields, so the comparisons prove that the
    // output was written.
    AdOutcome o = AdOutcome::Success;
    EXPECT_TRUE(RewardedVideoSdk::ParseOutcome("closed", o));
    EXPECT_EQ(o, AdOutcome::ClosedBeforeReward);
    EXPECT_TRUE(RewardedVideoSdk::ParseOutcome("not_ready", o));
    EXPECT_EQ(o, AdOutcome::NotReady);
    EXPECT_FALSE(RewardedVideoSdk::ParseOutcome("maybe", o));
}

}  // namespace
