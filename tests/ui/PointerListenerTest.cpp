/*
 * Drives the pointer listeners with injected presses, moves and releases on one target node, and
 * checks which callbacks they run and when. Game time moves on only when a test steps it, so a
 * hold or a pause lasts exactly as long as the frames stepped between two injected events.
 * Callbacks append to local lists, often with a time or frame, and the tests compare whole lists
 * so that order and surplus calls count too. A listener has to be attached before the events it
 * should hear are injected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UIClickListener.h"
#include "ui/UIDragListener.h"
#include "ui/UIDragOrScrollListener.h"
#include "ui/UIEnterExitListener.h"
#include "ui/UILongPressListener.h"
#include "ui/UIUpDownListener.h"

namespace {

using namespace platform;

// An eighth of a second is exact in binary, so boundaries such as 0.25 s hold exactly.
constexpr float kEighth = 0.125f;
// This step has no exact binary form, so times summed from it are compared with a tolerance.
constexpr float kDt = 0.05f;

// Makes a fresh canvas and target node for each test. The derived long press fixture reaches the
// node through Target().
class PointerListenerTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        _target = MakeTarget("Target", MakeCanvas());
    }

    GameObject* Target() const { return _target; }

    // Presses and releases at the same point, with the time stepped in between, so the hold is a
    // matter of duration and not of movement.
    static void HoldAndRelease(float seconds, float dt = kDt) {
        EventSystem::InjectPress(kScreenCentre);
        StepSeconds(seconds, dt);
        EventSystem::InjectRelease(kScreenCentre);
    }

    static float Now() { return static_cast<float>(Time::GameTime()); }

private:
    GameObject* _target = nullptr;
};

TEST_F(PointerListenerTest, AClickCountsOnlyAfterAShortEnoughPress) {
    struct Case {
        int frames;  // eighths of a second held
        bool clicks;
    };
    // The limit lies between two and three eighths and includes its lower end: 0.25 s still
    // clicks, 0.375 s does not.
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    int clicks = 0;
    UIClickListener::Get(Target(), [&](const PointerEventData&) { ++clicks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        StepSeconds(1.0f, kEighth);  // past the debounce window of the last click
        // Counting from here keeps the cases independent of the clicks before them.
        int before = clicks;
        HoldAndRelease(static_cast<float>(c.frames) * kEighth, kEighth);
        EXPECT_EQ(clicks - before, c.clicks ? 1 : 0);
    }
}

TEST_F(PointerListenerTest, ClicksAreDebouncedFromTheLastAcceptedOne) {
    std::vector<float> accepted;
    UIClickListener::Get(Target(), [&](const PointerEventData&) { accepted.push_back(Now()); });

    // lastClickTime starts at 0: a tap in the first half second of game time is ignored.
    StepSeconds(0.3f, kDt);
    Tap();
    EXPECT_TRUE(accepted.empty());

    StepSeconds(0.5f, kDt);  // 0.8 s
    Tap();
    ASSERT_EQ(accepted.size(), 1u);
    StepSeconds(0.4f, kDt);  // 0.4 s after it: ignored, and the window does not move
    // Had this ignored tap at 1.2 s restarted the window, the tap at 1.4 s would come only 0.2 s
    // later and be lost.
    Tap();
    EXPECT_EQ(accepted.size(), 1u);
    StepSeconds(0.2f, kDt);  // 0.6 s after the accepted one
    Tap();
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_NEAR(accepted[1] - accepted[0], 0.6f, 1e-3f);

    // Exactly half a second apart is accepted.
    StepSeconds(0.5f, kEighth);
    Tap();
    EXPECT_EQ(accepted.size(), 3u);
}

TEST_F(PointerListenerTest, GettingTwiceKeepsOneListenerAndTheSecondCallback) {
    std::vector<std::string> heard;
    UIClickListener* first =
        UIClickListener::Get(Target(), [&](const PointerEventData&) { heard.push_back("first"); });
    UIClickListener* second =
        UIClickListener::Get(Target(), [&](const PointerEventData&) { heard.push_back("second"); });
    EXPECT_EQ(first, second);
    // Comparing the two pointers does not rule out a further component on the node, so the
    // listeners are counted as well.
    std::vector<UIClickListener*> all;
    Target()->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
    StepSeconds(1.0f);
    Tap();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // A null node is answered with a null listener instead of a crash.
    EXPECT_EQ(UIClickListener::Get(nullptr, nullptr), nullptr);
}

// One report of the long press listener, stamped with the frame it came in. The defaulted
// comparison lets a test compare whole vectors of them.
struct LongPressCall {
    int frame;
    bool pressed;
    bool operator==(const LongPressCall&) const = default;
};

class LongPressTest : public PointerListenerTest {
protected:
    // Holds for holdFrames eighths of a second with a listener of that hold time and mode;
    // what it reported, by the frame counted from the press.
    std::vector<LongPressCall> Hold(float time, int mode, int holdFrames) {
        std::vector<LongPressCall> calls;
        int frame = 0;
        // The lambda holds frame by reference, so a report carries the value of the loop counter
        // at that moment.
        auto record = [&](bool pressed) { calls.push_back({frame, pressed}); };
        UILongPressListener::Get(Target(), record, time, mode);
        StepFrames(1, kEighth);  // game time above 0, as after the start
        EventSystem::InjectPress(kScreenCentre);
        // The loop counts in the variable the callback reads. A counter local to the loop would
        // leave all the reports at frame 0.
        for (frame = 1; frame <= holdFrames; ++frame) StepFrames(1, kEighth);
        // The loop ends one past holdFrames. Stepping back stamps the release with the last held
        // frame: after 16 frames the counter is 17 and returns to 16.
        --frame;
        EventSystem::InjectRelease(kScreenCentre);
        return calls;
    }
};

TEST_F(LongPressTest, ModeOneReportsOncePerPressAndTheRelease) {
    // 0.5 s hold: true at 0.5 s (frame 4), false at the release after 2 s.
    EXPECT_EQ(Hold(0.5f, 1, 16), (std::vector<LongPressCall>{{4, true}, {16, false}}));
}

TEST_F(LongPressTest, AReleaseBeforeTheHoldTimeReportsNothing) {
    // Three eighths are 0.375 s, short of 0.5 s. Since no true was reported, the release must not
    // send a lone false either.
    EXPECT_TRUE(Hold(0.5f, 1, 3).empty());
}

TEST_F(LongPressTest, AHoldTimeOfZeroReportsAtTheFirstFrameAfterThePress) {
    // Even without a hold time the report waits for a frame: it is stamped 1, where one sent from
    // within the press would be stamped 0.
    EXPECT_EQ(Hold(0.0f, 1, 3), (std::vector<LongPressCall>{{1, true}, {3, false}}));
}

TEST_F(LongPressTest, AnotherModeReportsEveryFrameFromTheHoldTimeUntilTheRelease) {
    // Frame 7 appears twice, first for the frame itself and then for the release that follows it
    // with no time stepped.
    EXPECT_EQ(Hold(0.5f, 2, 7),
              (std::vector<LongPressCall>{{4, true}, {5, true}, {6, true}, {7, true}, {7, false}}));
}

TEST_F(LongPressTest, EachPressIsTimedAfresh) {
    std::vector<bool> calls;
    UILongPressListener::Get(
        Target(), [&](bool pressed) { calls.push_back(pressed); }, 0.5f, 1);
    StepFrames(1, kEighth);
    HoldAndRelease(1.0f, kEighth);
    // The second press follows the first release at once. If its time were counted from the first
    // press it would already be past 0.5 s and report true.
    HoldAndRelease(0.25f, kEighth);  // too short: no stale true, no false
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(PointerListenerTest, DragPhasesAndDropsGoToTheirOwnCallbacks) {
    std::vector<std::string> heard;
    auto record = [&](const char* what) {
        // The returned callback copies the pointer to the literal and refers to the shared list,
        // so one helper serves all the phases.
        return [&heard, what](const PointerEventData&) { heard.push_back(what); };
    };
    UIDragListener::Get(Target(), record("start"), record("drag"), record("end"), record("drop"));
    EventSystem::InjectPress(kScreenCentre);
    // This first move passes the drag threshold and gives both the start and the first drag; the
    // next move gives a drag alone.
    EventSystem::InjectMove(kScreenCentre + Vector2(20, 0));
    EventSystem::InjectMove(kScreenCentre + Vector2(40, 0));
    EventSystem::InjectRelease(kScreenCentre + Vector2(40, 0));
    // The release happens over the target itself, so the node receives its own drop, and it comes
    // before the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "drag", "drag", "drop", "end"}));

    // A second Get replaces all four; a null one is skipped.
    heard.clear();
    UIDragListener::Get(Target(), nullptr, record("drag2"), nullptr, nullptr);
    EventSystem::InjectPress(kScreenCentre);
    EventSystem::InjectMove(kScreenCentre + Vector2(20, 0));
    EventSystem::InjectRelease(kScreenCentre + Vector2(20, 0));
    // Any start, drop or end heard here would come from a callback of the first Get that had not
    // been replaced.
    EXPECT_EQ(heard, std::vector<std::string>{"drag2"});
}

TEST_F(PointerListenerTest, ADragOrScrollDecidesItsAxisOnce) {
    struct Case {
        Vector2 move;  // from where the drag began
        std::vector<std::string> heard;
    };
    // An axis is chosen once its own distance reaches the limit, with the sign ignored. The last
    // move is about 32 units long, yet neither 20 nor 25 reaches 30, so the length of the move
    // does not count.
    const Case cases[] = {
        {{40, 10}, {"startX", "dragX", "endX"}},
        {{10, 40}, {"startY", "dragY", "endY"}},
        {{-40, 0}, {"startX", "dragX", "endX"}},
        {{40, 40}, {"startX", "dragX", "endX"}},  // x is tested first
        {{20, -25}, {}},                          // never 30 units: nothing, not even an end
    };
    // The callbacks are public fields and are set one by one; fields left unset are not exercised
    // here.
    auto* listener = Target()->AddComponent<UIDragOrScrollListener>();
    std::vector<std::string> heard;
    auto record = [&](const char* what) {
        return [&heard, what](const PointerEventData&) { heard.push_back(what); };
    };
    listener->onClick = record("click");
    listener->onStartDragX = record("startX");
    listener->onDragX = record("dragX");
    listener->onEndDragX = record("endX");
    listener->onStartDragY = record("startY");
    listener->onDragY = record("dragY");
    listener->onEndDragY = record("endY");

    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        heard.clear();
        Vector2 begin = kScreenCentre + Vector2(0, 12);  // past the event system's threshold
        EventSystem::InjectPress(kScreenCentre);
        EventSystem::InjectMove(begin);
        // This move settles the axis and reports the start; the drag is reported by the step after
        // it. The 12 units that began the drag are not counted in.
        EventSystem::InjectMove(begin + c.move);
        // One more step, reported only once the axis is decided.
        EventSystem::InjectMove(begin + c.move + Vector2(1, 1));
        EventSystem::InjectRelease(begin + c.move + Vector2(1, 1));
        EXPECT_EQ(heard, c.heard);

        // After any drag, a tap is a click again.
        heard.clear();
        Tap();
        EXPECT_EQ(heard, std::vector<std::string>{"click"});
    }
}

TEST_F(PointerListenerTest, ADelayedEnterWaitsAndAnExitCancelsIt) {
    struct Case {
        float exitAfter;
        bool entered;
    };
    // One exit falls before the 1 s delay has run out and one after it.
    const Case cases[] = {{0.5f, false}, {1.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitAfter);
        std::vector<std::string> heard;
        std::vector<float> at;
        float start = Now();
        // Getting the listener again replaces both callbacks. That matters here, as those of the
        // previous pass refer to locals that are gone.
        UIEnterExitListener::Get(
            Target(),
            [&](const PointerEventData& d) {
                heard.push_back("enter");
                at.push_back(Now() - start);
                EXPECT_EQ(d.position, kScreenCentre);  // as it was when it entered
            },
            [&](const PointerEventData&) {
                heard.push_back("exit");
                at.push_back(Now() - start);
            },
            1.0f);
        EventSystem::InjectMove(kScreenCentre);
        StepSeconds(c.exitAfter, kDt);
        EventSystem::InjectMove({10, 10});  // off the target
        // Waits well beyond the delay, so an enter that had not been cancelled would show up.
        StepSeconds(2.0f, kDt);
        if (c.entered) {
            EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
            ASSERT_EQ(at.size(), 2u);
            // The timer can fire only on a frame, so the enter may be up to one step off; the exit
            // is reported directly and needs just a rounding tolerance.
            EXPECT_NEAR(at[0], 1.0f, kDt + 1e-3f);
            EXPECT_NEAR(at[1], 1.5f, 1e-3f);
        } else {
            // The exit is reported although no enter was, so a receiver must cope with an exit on
            // its own.
            EXPECT_EQ(heard, std::vector<std::string>{"exit"});
        }
        EXPECT_EQ(Observable::LiveTimerCount(), 0);
    }
}

TEST_F(PointerListenerTest, AnEnterWithoutDelayIsReportedAtOnce) {
    std::vector<std::string> heard;
    UIEnterExitListener::Get(
        Target(), [&](const PointerEventData&) { heard.push_back("enter"); },
        [&](const PointerEventData&) { heard.push_back("exit"); }, 0.0f);
    EventSystem::InjectMove(kScreenCentre);
    // No frame has been stepped since the move, so the enter was reported from within it and
    // without a timer.
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
    EventSystem::InjectLeave();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PointerListenerTest, ADestroyedNodeCancelsItsPendingEnter) {
    int entered = 0;
    UIEnterExitListener::Get(
        Target(), [&](const PointerEventData&) { ++entered; }, nullptr, 1.0f);
    EventSystem::InjectMove(kScreenCentre);
    EXPECT_EQ(Observable::LiveTimerCount(), 1);
    // From here on Target() points to a destroyed node and must not be used again.
    GameObject::DestroyImmediate(Target());
    StepSeconds(2.0f);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
}

TEST_F(PointerListenerTest, PressAndReleaseReachTheirCallbacks) {
    std::vector<std::string> heard;
    // The up callback comes before the down callback in the argument list, the reverse of the
    // order in which they run.
    UIUpDownListener* listener = UIUpDownListener::Get(
        Target(), [&] { heard.push_back("up"); }, [&] { heard.push_back("down"); });
    ASSERT_NE(listener, nullptr);
    EventSystem::InjectPress(kScreenCentre);
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
    EventSystem::InjectRelease({10, 10});  // released elsewhere: still the pressed node's up
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
