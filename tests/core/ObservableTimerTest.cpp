// The frame-loop clock's timers, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "testing/CoreFixture.h"

namespace {

using platform::Delegate;

class ObservableTimerTest : public CoreTest {
protected:
    std::vector<std::string> calls;
    // Builds a callback that appends the name to the fixture's list. Recorders share that list, so
    // it shows the firing order across timers. The callback holds a pointer to the fixture and its
    // own copy of the name.
    Delegate<> Record(std::string name) {
        return Delegate<>([this, name] { calls.push_back(name); });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

TEST_F(ObservableTimerTest, OneShotFiresOnTheTickThatReachesItsPeriodAndIsGoneBeforeItsCallback) {
    // Declared before the timer because the callback reads it by reference, and Delay returns the
    // id only after the callback has been built.
    int64_t id = 0;
    // Starts as true, so it turns false only if the callback runs and its removal finds no timer.
    bool removedInside = true;
    int firedOnFrame = 0;
    id = Observable::Delay(1.0f, Delegate<>([&] {
        firedOnFrame = static_cast<int>(platform::Time::FrameCount());
        removedInside = Observable::RemoveTimer(id);
    }));
    // Three frames give 0.75 s, short of the 1 s period.
    StepFrames(3, 0.25f);
    EXPECT_EQ(firedOnFrame, 0);
    StepFrames(5, 0.25f);
    // The fourth frame reaches 1.0 s. A second firing in the four frames after it would have
    // overwritten this number.
    EXPECT_EQ(firedOnFrame, 4);
    EXPECT_FALSE(removedInside);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
}

TEST_F(ObservableTimerTest, FiringTickTable) {
    // On which tick (1-based) each timer first fires, with frames of 0.25 s.
    struct Case {
        const char* name;
        // A plain function pointer, which the table's lambdas convert to because they capture
        // nothing.
        int64_t (*make)(const Delegate<>&);
        int tick;
    };
    // Zero and negative periods fire on the first tick, and 0.5 s needs two ticks of 0.25 s. Both
    // DelayAfterNextFrame rows give 2: the first tick only starts the wait, and the second already
    // supplies 0.25 s.
    const Case cases[] = {
        {"Delay(0)", [](const Delegate<>& f) { return Observable::Delay(0, f); }, 1},
        {"Delay(-1)", [](const Delegate<>& f) { return Observable::Delay(-1, f); }, 1},
        {"Delay(0.5)", [](const Delegate<>& f) { return Observable::Delay(0.5f, f); }, 2},
        {"DelayAfterNextFrame(0)",
         [](const Delegate<>& f) { return Observable::DelayAfterNextFrame(0, f); }, 2},
        {"DelayAfterNextFrame(0.25)",
         [](const Delegate<>& f) { return Observable::DelayAfterNextFrame(0.25f, f); }, 2},
        {"DelayFrame(3)", [](const Delegate<>& f) { return Observable::DelayFrame(3, f); }, 3},
        {"NextFrame", [](const Delegate<>& f) { return Observable::NextFrame(f); }, 1},
    };
    for (const Case& c : cases) {
        // Each case needs the frame count to start over, since the recorded frame number is
        // compared directly with the tick. The fixture is then set up again on the fresh state.
        ResetCoreForTests();
        SetUp();
        int fired = 0;
        c.make(Delegate<>([&fired] { fired = static_cast<int>(platform::Time::FrameCount()); }));
        StepFrames(6, 0.25f);
        EXPECT_EQ(fired, c.tick) << c.name;
    }
}

TEST_F(ObservableTimerTest, LoopReloadsWithoutCarryingTheOvershoot) {
    Observable::DelayLoop(0.5f, Record("loop"));
    StepFrames(1, 2.0f);  // a long frame fires it once, not four times
    EXPECT_EQ(Count("loop"), 1);
    StepFrames(1, 0.4f);  // the 1.5 s overshoot was dropped
    EXPECT_EQ(Count("loop"), 1);
    // Completes the reloaded period: 0.4 s plus 0.1 s is 0.5 s.
    StepFrames(1, 0.1f);
    EXPECT_EQ(Count("loop"), 2);
}

TEST_F(ObservableTimerTest, RepeatCountFiresExactlyThatManyTimes) {
    Observable::Delay(0.1f, Record("three"), 3);
    // Ten frames would fire an endless loop ten times, so a count of 3 shows that the repeat limit
    // ended it.
    StepFrames(10, 0.1f);
    EXPECT_EQ(Count("three"), 3);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
}

TEST_F(ObservableTimerTest, TimeScaleZeroStopsSecondsTimersButNotFrameTimers) {
    Observable::Delay(0.1f, Record("seconds"));
    Observable::DelayFrame(2, Record("frames"));
    platform::Time::SetTimeScale(0.0f);
    // At normal scale this would be five times the period of the seconds timer.
    StepFrames(5, 0.1f);
    EXPECT_EQ(Count("seconds"), 0);
    EXPECT_EQ(Count("frames"), 1);
    platform::Time::SetTimeScale(1.0f);
    StepFrames(1, 0.1f);
    // One frame of 0.1 s supplies the whole period; the frames at scale zero added nothing.
    EXPECT_EQ(Count("seconds"), 1);
}

TEST_F(ObservableTimerTest, PauseAllStopsEveryTimerUntilUnpaused) {
    int64_t a = Observable::DelayLoop(0.1f, Record("a"));
    Observable::DelayLoop(0.1f, Record("b"));
    // Uses up half of each period before the pause.
    StepFrames(1, 0.05f);
    Observable::SetPauseAll(true);
    StepFrames(10, 0.1f);
    EXPECT_TRUE(calls.empty());
    // Pausing is held per timer, so one can resume while the other stays paused.
    Observable::SetPause(a, false);
    StepFrames(1, 0.05f);  // kept what was left of its period: 0.05 s
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Observable::SetPauseAll(false);
    // This gives "b" its remaining 0.05 s. "a" reloaded to 0.1 s when it fired, so it is not due
    // yet.
    StepFrames(1, 0.05f);
    EXPECT_EQ(Count("b"), 1);
    Observable::SetPause(12345, true);  // unknown id: nothing
}

TEST_F(ObservableTimerTest, RemovalByIdCallbackAndFlag) {
    // One delegate is kept and passed to both timers, because removal by callback looks for an
    // equal one.
    auto shared = Record("shared");
    Observable::Delay(1, shared);
    Observable::DelayLoop(1, shared);
    Observable::Delay(1, Record("tagged"), 1, "shop");
    Observable::Delay(1, Record("plain"));
    EXPECT_TRUE(Observable::RemoveTimer(shared));
    // The call above took out both the one-shot and the loop, so nothing matches any more.
    EXPECT_FALSE(Observable::RemoveTimer(shared));
    EXPECT_FALSE(Observable::RemoveTimer(int64_t{987654321}));
    Observable::RemoveTimersByFlag("");  // removes nothing, not even untagged timers
    // The "tagged" and "plain" timers are left.
    EXPECT_EQ(Observable::LiveTimerCount(), 2);
    Observable::RemoveTimersByFlag("shop");
    StepFrames(1, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
}

TEST_F(ObservableTimerTest, IdsArePositiveAndDistinct) {
    std::set<int64_t> ids;
    for (int i = 0; i < 500; ++i) {
        int64_t id = Observable::Delay(1, nullptr);
        EXPECT_GT(id, 0);
        // Ids are passed as 64-bit integers but stay within the unsigned 32-bit range.
        EXPECT_LE(id, int64_t{0xFFFFFFFF});
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 500u);
    // A timer without a callback runs and expires quietly.
    StepFrames(1, 1.0f);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
}

// The walk never passes over a timer because another was removed: every timer live at the start
// of the walk, and still live when reached, ticks exactly once.
TEST_F(ObservableTimerTest, RemovingDuringTheWalkNeverSkipsTheNextTimer) {
    int64_t self = 0;
    int64_t earlier = Observable::DelayLoop(0.1f, Record("earlier"));
    self = Observable::DelayLoop(0.1f, Delegate<>([&] {
        calls.push_back("self");
        Observable::RemoveTimer(self);     // its own repeating timer
        Observable::RemoveTimer(earlier);  // and one before it
    }));
    Observable::DelayLoop(0.1f, Record("next"));
    StepFrames(1, 0.1f);
    // "next" still ticks although two timers at or before the current position were removed.
    // Erasing them from the list in mid-walk would have shifted it under the walk.
    EXPECT_EQ(calls, (std::vector<std::string>{"earlier", "self", "next"}));
    calls.clear();
    StepFrames(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
}

TEST_F(ObservableTimerTest, ATimerRemovedAheadOfTheWalkIsNotTicked) {
    int64_t later = 0;
    // Both timers are due in the same frame and this one comes first, so only the removal can
    // explain why the other stays silent. The id is captured by reference because it is assigned
    // on the next line.
    Observable::Delay(0.1f, Delegate<>([&] { Observable::RemoveTimer(later); }));
    later = Observable::Delay(0.1f, Record("later"));
    StepFrames(1, 0.1f);
    EXPECT_EQ(Count("later"), 0);
}

TEST_F(ObservableTimerTest, NextFrameFromATimerFiresInTheSameWalkFromASubscriberInTheNext) {
    Observable::Delay(0.1f, Delegate<>([&] {
        calls.push_back("timer");
        Observable::NextFrame(Record("fromTimer"));
    }));
    // Lets the subscriber schedule just one timer, where it would otherwise add one every frame.
    bool once = false;
    Observable::OnUpdate.Add(Delegate<>([&] {
        if (once) return;
        once = true;
        calls.push_back("update");
        Observable::NextFrame(Record("fromUpdate"));
    }));
    StepFrames(1, 0.1f);
    // A timer added during the walk goes behind the current one and is reached by the same walk.
    // Update subscribers run after the walk, so a timer they add waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"timer", "fromTimer", "update"}));
    StepFrames(1, 0.1f);
    EXPECT_EQ(calls.back(), "fromUpdate");
}

TEST_F(ObservableTimerTest, AFailingCallbackEndsThatFrameOnlyAndIsLogged) {
    Observable::DelayLoop(0.1f, Delegate<>([&] {
        calls.push_back("bad");
        throw std::runtime_error("timer failed");
    }));
    Observable::DelayLoop(0.1f, Record("after"));
    Observable::OnUpdate.Add(Record("update"));
    platform::Log::Capture log;
    StepFrames(1, 0.1f);
    // The exception ends the rest of the walk and also the update subscribers of that frame, so
    // neither "after" nor "update" appears.
    EXPECT_EQ(calls, (std::vector<std::string>{"bad"}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "timer failed"));
    calls.clear();
    // The next frame runs normally, from the start of the list.
    StepFrames(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"bad"}));
    // Throwing does not remove a timer: the failing loop and the one behind it both stay live.
    EXPECT_EQ(Observable::LiveTimerCount(), 2);
}

TEST_F(ObservableTimerTest, AFailureAfterARemovalStillSweepsTheRemovedTimer) {
    int64_t self = 0;
    self = Observable::DelayLoop(0.1f, Delegate<>([&] {
        Observable::RemoveTimer(self);
        throw std::runtime_error("after removal");
    }));
    platform::Log::Capture log;
    StepFrames(1, 0.1f);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
    // The count alone could be zero while a removed entry still sat in the list, so the list
    // itself is checked too.
    EXPECT_TRUE(Observable::Timers().empty());
}

}  // namespace
