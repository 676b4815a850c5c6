/*
 * Steps frames of a chosen length and checks what each one does to the clock, the order of the
 * phases, the fixed steps and the input state. StepFrames comes from the fixture and drives
 * everything, so nothing depends on real time. Small behaviours and FrameDriver hooks report
 * through pointers or captured locals of the test. Input is reported between frames, and the key
 * and button edges are read after the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class FrameDriverTest : public PlatformTest {};

TEST_F(FrameDriverTest, TimeScaleScalesGameTimeOnly) {
    StepFrames(1, 0.5f);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    Time::SetTimeScale(2.0f);
    StepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    Time::SetTimeScale(0.0f);
    StepFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    // Both clocks end at 1.5 by different sums: scaled time is 0.5 + 1.0 + 0, unscaled time is
    // three times 0.5.
    EXPECT_DOUBLE_EQ(Time::GameTime(), 1.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.5);
    EXPECT_EQ(Time::FrameCount(), 3);
}

// A null out would crash in the first hook, so the pointer must be set before the first frame is
// stepped.
struct PhaseRecorder : Behaviour {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("fixed"); }
    void Update() override { out->push_back("update"); }
    void LateUpdate() override { out->push_back("late"); }
};

TEST_F(FrameDriverTest, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> order;
    Time::SetFixedDeltaTime(0.02f);
    GameObject::Create("N")->AddComponent<PhaseRecorder>()->out = &order;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] { order.push_back("afterUpdate"); });
    FrameDriver::AddHook(FramePhase::AfterLateUpdate, [&] { order.push_back("afterLate"); });
    StepFrames(1, 0.045f);  // two whole fixed steps
    // The hooks run once per frame, each after all behaviours have finished the phase it is named
    // for, while FixedUpdate runs before Update and can repeat.
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "update", "afterUpdate", "late",
                                               "afterLate"}));
}

TEST_F(FrameDriverTest, FixedStepsFollowScaledTimeAndCapPerFrame) {
    int fixed = 0;
    struct F : Behaviour {
        int* n = nullptr;
        void FixedUpdate() override { ++*n; }
    };
    Time::SetFixedDeltaTime(0.1f);
    GameObject::Create("N")->AddComponent<F>()->n = &fixed;
    // With a time scale of zero no scaled time builds up, so no fixed step falls due.
    Time::SetTimeScale(0.0f);
    StepFrames(5, 0.1f);
    EXPECT_EQ(fixed, 0);
    Time::SetTimeScale(1.0f);
    StepFrames(1, 10.0f);  // a very slow frame runs at most 8 steps and drops the rest
    EXPECT_EQ(fixed, 8);
    // Ten seconds would be 100 steps of 0.1. Had the 92 that did not run been kept, this frame
    // would run eight again; one more step shows that they were dropped.
    StepFrames(1, 0.1f);
    EXPECT_EQ(fixed, 9);
}

TEST_F(FrameDriverTest, HooksRemovedDuringAWalkDoNotRunAndFailuresAreLogged) {
    int second = 0;
    int removeId = 0;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        // removeId is captured by reference because the second hook's id is not known until after
        // this one is added. Removing it here comes before its turn in the same walk.
        FrameDriver::RemoveHook(removeId);
        throw std::runtime_error("hook failed");
    });
    removeId = FrameDriver::AddHook(FramePhase::AfterUpdate, [&] { ++second; });
    Log::Capture log;
    StepFrames(2);
    EXPECT_EQ(second, 0);
    // One error for each of the two frames: a hook that throws stays registered and runs again.
    // Removing the same id a second time adds no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hook failed"));
}

TEST_F(FrameDriverTest, InputEdgesLastOneFrame) {
    Input::ReportKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // not before the frame latches it
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    StepFrames(1);
    // The down edge is gone after one frame although no new report came in, while the held state
    // stays until a release is reported.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // A tap between two frames shows as down and up in the next one.
    Input::ReportMouseButton(0, true);
    Input::ReportMouseButton(0, false);
    Input::ReportKey(KeyCode::Space, false);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Both edges of the tap show in the same frame, but the state left at the end is released.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(9));
    Input::ReportMousePosition({12, 34});
    // The position can be read straight after the report, without a frame step, unlike the keys.
    EXPECT_EQ(Input::MousePosition(), Vector2(12, 34));
}

}  // namespace
