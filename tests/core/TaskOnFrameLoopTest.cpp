/*
 * Pins down where awaited tasks resume within a frame of the core loop, and that platform delays
 * run apart from its pausable timers.
 */
#include <string>
#include <vector>

#include "core/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Task.h"
#include "testing/CoreFixture.h"

using Trace = std::vector<std::string>;

namespace {

class TaskOnFrameLoopTest : public CoreTest {};

TEST_F(TaskOnFrameLoopTest, TasksResumeAfterTheTimerWalkAndOnUpdateBeforeTheLateFrame) {
    Trace trace;
    Observable::DelayFrameLoop(1, [&] { trace.push_back("timer"); });
    Observable::OnUpdate.Add([&] { trace.push_back("update"); });
    Observable::OnLateUpdate.Add([&] { trace.push_back("late"); });
    // A coroutine lambda reaches its captures through the closure object, so the closure is kept
    // in a local that outlives the suspension.
    auto task = [&]() -> platform::Task<> {
        co_await platform::NextFrame();
        trace.push_back("task");
    };
    platform::Task<> t = task();
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"timer", "update", "task", "late"}));
}

TEST_F(TaskOnFrameLoopTest, AwaitedDelaysAreNotStoppedByPausingTheClock) {
    bool timerFired = false;
    bool delayDone = false;
    Observable::Delay(0.5f, [&] { timerFired = true; });
    auto wait = [&]() -> platform::Task<> {
        co_await platform::Delay(0.5f);
        delayDone = true;
    };
    platform::Task<> t = wait();
    Observable::SetPauseAll(true);
    // Two steps of 0.25 s add up to exactly the awaited 0.5 s.
    StepFrames(2, 0.25f);
    EXPECT_TRUE(delayDone);
    EXPECT_FALSE(timerFired);
}

}  // namespace
