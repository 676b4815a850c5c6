/*
 * Subscribes callbacks to Observable's shared lists, steps frames by hand or sends engine
 * notifications, and compares the recorded calls with the expected order. Most subscribers are
 * lambdas that capture test locals by reference, so frames must be stepped while those locals are
 * in scope. Together the cases fix the rules for equality, for changes made during a call, for
 * order within a frame and for failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Input.h"
#include "testing/CoreFixture.h"

namespace {

using platform::Delegate;

// Gives delegates a member function to bind to, so that two separate binds of the same object and
// method compare equal. The output list is borrowed and must outlive the listener's use.
struct Listener {
    std::vector<std::string>* out;
    void OnTick() { out->push_back("tick"); }
    void OnOther() { out->push_back("other"); }
};

class ObservableSubscriberTest : public CoreTest {};

TEST_F(ObservableSubscriberTest, SameCallbackAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    std::vector<std::string> calls;
    Listener l{&calls};
    auto tick = Delegate<>::Bind<&Listener::OnTick>(&l);
    Observable::OnUpdate.Add(tick);
    Observable::OnUpdate.Add(Delegate<>::Bind<&Listener::OnOther>(&l));
    Observable::OnUpdate.Add(tick);
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "other", "tick"}));
    calls.clear();
    // Removing takes out the most recently added equal callback.
    Observable::OnUpdate.Remove(Delegate<>::Bind<&Listener::OnTick>(&l));
    StepFrames(1);
    // Removing the first match instead would have left "other", "tick".
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "other"}));
    // A new lambda equals no stored callback, so both remaining subscribers stay.
    Observable::OnUpdate.Remove(Delegate<>([] {}));  // absent: nothing
    EXPECT_EQ(Observable::OnUpdate.Count(), 2u);
}

TEST_F(ObservableSubscriberTest, ChangesDuringACallTakeEffectFromTheNextCall) {
    std::vector<std::string> calls;
    Delegate<> added([&] { calls.push_back("added"); });
    Delegate<> second([&] { calls.push_back("second"); });
    // Changes the list while that list is being called: it adds one subscriber and removes the one
    // due next.
    Delegate<> first([&] {
        calls.push_back("first");
        Observable::OnUpdate.Add(added);
        Observable::OnUpdate.Remove(second);
    });
    Observable::OnUpdate.Add(first);
    Observable::OnUpdate.Add(second);
    StepFrames(1);
    // The removed callback still runs and the added one does not, because the call keeps to the
    // subscribers it started with.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Without this, the next frame would run it again and add another copy of the same callback.
    Observable::OnUpdate.Remove(first);
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(ObservableSubscriberTest, TimersRunBeforeUpdateSubscribersEachFrame) {
    std::vector<std::string> calls;
    // Subscribed before the timer is created, so the expected order comes from the frame's phases
    // and not from registration order.
    Observable::OnUpdate.Add(Delegate<>([&] { calls.push_back("update"); }));
    Observable::NextFrame(Delegate<>([&] { calls.push_back("timer"); }));
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer", "update"}));
}

TEST_F(ObservableSubscriberTest, EngineNotificationsReachTheirLists) {
    std::vector<std::string> calls;
    Observable::OnLateUpdate.Add(Delegate<>([&] { calls.push_back("late"); }));
    Observable::OnAppQuit.Add(Delegate<>([&] { calls.push_back("quit"); }));
    Observable::OnAppPause.Add(Delegate<bool>([&](bool p) { calls.push_back(p ? "pause" : "resume"); }));
    Observable::OnAppFocus.Add(Delegate<bool>([&](bool f) { calls.push_back(f ? "focus" : "blur"); }));
    // A plain frame reaches only the late-update list here; pause, focus and quit need the
    // notifications below.
    StepFrames(1);
    platform::FrameDriver::NotifyPause(true);
    platform::FrameDriver::NotifyPause(false);
    platform::FrameDriver::NotifyFocus(false);
    platform::FrameDriver::NotifyQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "pause", "resume", "blur", "quit"}));
}

TEST_F(ObservableSubscriberTest, AFailingSubscriberSkipsTheRestOfThatFrameOnly) {
    std::vector<std::string> calls;
    bool fail = true;
    // The flag is captured by reference, so clearing it later lets the same subscriber succeed
    // without subscribing again.
    Observable::OnUpdate.Add(Delegate<>([&] {
        if (fail) throw std::runtime_error("subscriber failed");
    }));
    Observable::OnUpdate.Add(Delegate<>([&] { calls.push_back("after"); }));
    platform::Log::Capture log;
    StepFrames(1);
    // The exception kept the second subscriber from running, yet it did not escape from
    // StepFrames.
    EXPECT_TRUE(calls.empty());
    fail = false;
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(ObservableSubscriberTest, InputReadsFollowTheFrame) {
    // Input is reported before the frame that makes it readable. After that one step the key
    // counts both as just pressed and as held.
    platform::Input::ReportKey(platform::KeyCode::Escape, true);
    platform::Input::ReportMousePosition({3, 4});
    StepFrames(1);
    EXPECT_TRUE(Observable::GetKeyDown(platform::KeyCode::Escape));
    EXPECT_TRUE(Observable::GetKey(platform::KeyCode::Escape));
    EXPECT_FALSE(Observable::GetKeyUp(platform::KeyCode::Escape));
    EXPECT_EQ(Observable::MousePos(), platform::Vector2(3, 4));
}

}  // namespace
