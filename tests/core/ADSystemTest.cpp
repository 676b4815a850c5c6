/*
 * Checks how the result of a rewarded video travels from the SDK's callbacks to the game's events.
 * A test chooses the outcome the SDK reports, starts the system, shows a video or calls a callback
 * directly, and then steps frames until the half-second drain raises what was queued. Handlers
 * write the raised events into one list of tagged strings, so their order and number can be
 * compared exactly. The SDK must be idle before frames are stepped, because a callback that
 * arrives after a drain waits for the next one.
 */
#include "core/ADSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/EventDispatcher.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/sdk/RewardedVideoSdk.h"
#include "testing/CoreFixture.h"

namespace {

using platform::AdOutcome;
using platform::RewardedVideoSdk;

// Records the three result events in the order they are raised.
struct Results {
    // The number before the colon tells the events apart: 19 for a role reward, 20 for an
    // equipment reward and 21 for a failure. The rest is the event's text, which is the placement
    // id for rewards.
    std::vector<std::string> events;
    void Role(const std::string& id) { events.push_back("19:" + id); }
    void Equip(const std::string& id) { events.push_back("20:" + id); }
    void Failed(const std::string& id) { events.push_back("21:" + id); }
};

// Gives the text under which an outcome is stored in the settings. Start checks that the system
// read it back as the same outcome, so these words must match those the system understands.
const char* OutcomeSetting(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Success: return "success";
        case AdOutcome::NotReady: return "not_ready";
        case AdOutcome::LoadFailure: return "load_failure";
        case AdOutcome::PlayFailure: return "play_failure";
        case AdOutcome::ClosedBeforeReward: return "closed";
    }
    return "success";
}

class ADSystemTest : public CoreTest {
protected:
    Results results;
    std::unique_ptr<ADSystem> ads;
    std::string role;
    std::string equip;

    void SetUp() override {
        CoreTest::SetUp();
        // Videos of no length keep the tests from waiting for playback.
        RewardedVideoSdk::SetVideoSeconds(0.0f);
        // The handlers are bound to this fixture's own list before any system exists, so an event
        // raised during the start would be recorded too.
        EventDispatcher::Register<EventsType::OnRewardADFinish_Role>(
            platform::Delegate<const std::string&>::Bind<&Results::Role>(&results));
        EventDispatcher::Register<EventsType::OnRewardADFinish_Equip>(
            platform::Delegate<const std::string&>::Bind<&Results::Equip>(&results));
        EventDispatcher::Register<EventsType::OnRewardADFailed>(
            platform::Delegate<const std::string&>::Bind<&Results::Failed>(&results));
    }
    void TearDown() override {
        RewardedVideoSdk::ResetForTests();  // no callback may reach a destroyed system
        ads.reset();
        CoreTest::TearDown();
    }
    // The outcome is in place before the start: the start hands its two preloads to the SDK's
    // worker at once, so an outcome set after it could come too late for them.
    void Start(AdOutcome outcome) {
        platform::Settings::SetOverride("AdOutcome", OutcomeSetting(outcome));
        ads = std::make_unique<ADSystem>();
        ads->StartSystem();
        // A failed ASSERT leaves this helper but not the test that called it, so the ids would
        // then stay empty.
        ASSERT_EQ(RewardedVideoSdk::GetOutcome(), outcome);
        role = ads->ReSelectRoleAdId();
        equip = ads->ReFreshEquipAdId();
        // Lets both preloads finish, so the tests begin knowing whether a video is ready.
        RewardedVideoSdk::WaitIdle();
    }
    // Frames up to and including the next 0.5 s drain.
    void StepToDrain() {
        // Waiting first puts the callbacks in the queue; 30 frames of 1/60 s then make up the 0.5
        // s between drains.
        RewardedVideoSdk::WaitIdle();
        StepFrames(30, 1.0f / 60.0f);
    }
};

TEST_F(ADSystemTest, ARewardReachesTheScreensAtTheNextDrainNotBefore) {
    Start(AdOutcome::Success);
    ads->ShowAD(0);
    // The SDK has finished here, so the reward has been reported already. The empty list shows
    // that it is held until frames run.
    RewardedVideoSdk::WaitIdle();
    EXPECT_TRUE(results.events.empty());
    StepToDrain();
    EXPECT_EQ(results.events, (std::vector<std::string>{"19:" + role}));
}

TEST_F(ADSystemTest, AnyIndexButZeroIsTheEquipmentRefresh) {
    Start(AdOutcome::Success);
    ads->ShowAD(5);
    StepToDrain();
    EXPECT_EQ(results.events, (std::vector<std::string>{"20:" + equip}));
}

TEST_F(ADSystemTest, NoVideoReadyFailsOnceAndReloads) {
    Start(AdOutcome::LoadFailure);  // the preloads failed: nothing is ready
    platform::Log::Capture log;
    ads->ShowAD(1);
    StepToDrain();
    EXPECT_EQ(results.events, (std::vector<std::string>{"21:Failed"}));
    // The reload was asked for, failed, and was only logged.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Developer callback onAdLoadFail :" + equip));
    // A second drain shows that the failed reload does not raise a failure of its own.
    StepToDrain();
    EXPECT_EQ(results.events.size(), 1u);
}

TEST_F(ADSystemTest, StartUpPreloadFailuresRaiseNothing) {
    Start(AdOutcome::LoadFailure);
    StepToDrain();
    EXPECT_TRUE(results.events.empty());
}

TEST_F(ADSystemTest, PlayFailureFailsAndReloadsClosingEarlyGivesNothing) {
    Start(AdOutcome::Success);
    // Set after the preloads succeeded, so a video is ready and the failure comes from playing it,
    // not from loading.
    RewardedVideoSdk::SetOutcome(AdOutcome::PlayFailure);
    ads->ShowAD(0);
    StepToDrain();
    EXPECT_EQ(results.events, (std::vector<std::string>{"21:Failed"}));
    StepToDrain();  // the reload ran at the drain
    EXPECT_TRUE(RewardedVideoSdk::IsReady(role));

    results.events.clear();
    RewardedVideoSdk::SetOutcome(AdOutcome::ClosedBeforeReward);
    ads->ShowAD(1);
    StepToDrain();
    // Closing early raises neither a reward nor a failure.
    EXPECT_TRUE(results.events.empty());
    StepToDrain();
    EXPECT_TRUE(RewardedVideoSdk::IsReady(equip));  // reloaded after closing
}

TEST_F(ADSystemTest, RewardsOfUnknownPlacementsAreDropped) {
    Start(AdOutcome::Success);
    platform::Log::Capture log;
    // The id belongs to neither placement, so no event fits it; the warning is the one trace it
    // leaves.
    ads->OnReward(platform::AdCallbackInfo{"someoneelse001"});
    StepToDrain();
    EXPECT_TRUE(results.events.empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "someoneelse001"));
}

TEST_F(ADSystemTest, CallbacksFromOtherThreadsAreNeitherLostNorReordered) {
    Start(AdOutcome::Success);
    constexpr int kPerThread = 300;
    platform::Log::Capture quiet;
    // One thread sends 300 role rewards while the other alternates equipment rewards, on even
    // steps, with failures, on odd ones. Both are joined before the drain, so a single drain has
    // to deliver all 600.
    std::thread a([&] {
        for (int i = 0; i < kPerThread; ++i) ads->OnReward(platform::AdCallbackInfo{role});
    });
    std::thread b([&] {
        for (int i = 0; i < kPerThread; ++i) {
            if (i % 2 == 0) {
                ads->OnReward(platform::AdCallbackInfo{equip});
            } else {
                ads->OnAdVideoPlayFail("broken");
            }
        }
    });
    a.join();
    b.join();
    StepToDrain();
    int roles = 0;
    std::vector<std::string> fromB;
    // The two threads may interleave in any way, so the events are split by sender. The role
    // rewards are all alike and can just be counted; the order is checked for the other thread
    // alone.
    for (const auto& e : results.events) {
        if (e == "19:" + role) {
            ++roles;
        } else {
            fromB.push_back(e);
        }
    }
    EXPECT_EQ(roles, kPerThread);
    ASSERT_EQ(fromB.size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) {
        EXPECT_EQ(fromB[static_cast<size_t>(i)], i % 2 == 0 ? "20:" + equip : "21:Failed");
    }
}

TEST_F(ADSystemTest, TheAppIdAndKeyAreNeverLogged) {
    // Capturing begins before the start, so that messages written while the SDK is set up are
    // searched as well.
    platform::Log::Capture log;
    Start(AdOutcome::Success);
    ads->ShowAD(0);
    StepToDrain();
    std::string id = platform::Settings::GetString("AdAppId");
    std::string key = platform::Settings::GetString("AdAppKey");
    ASSERT_FALSE(id.empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
    // Shows that the capture did hold messages, so the search above was not passed by an empty
    // log.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Developer onReward------->"));
}

}  // namespace
