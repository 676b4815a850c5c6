/*
 * Drives coroutine tasks by stepping frames by hand, and checks when a task starts, where in the
 * frame it resumes, and how it ends. A task runs inside the call up to its first wait; after that
 * it moves on only while a frame is being stepped, so the tests change state between steps and
 * look at what the next step brings. The waits used are the next frame, a delay in scaled time and
 * an operation completed through its source. The later tests follow failures, tasks without an
 * owner, and the destruction of tasks that are still waiting.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "testing/PlatformFixture.h"

using platform::CompletionSource;
using platform::Log;
using platform::LogLevel;
using platform::Operation;
using platform::Task;
using platform::TaskScheduler;
using platform::Time;

namespace {

using Trace = std::vector<std::string>;

class TaskTest : public PlatformTest {};

// Records the frame phases around the resumption point.
class PhaseRecorder : public platform::Behaviour {
public:
    // Must be set before the first step, because both phase methods use it without a null check.
    Trace* trace = nullptr;

protected:
    void Update() override { trace->push_back("update " + std::to_string(Time::FrameCount())); }
    void LateUpdate() override { trace->push_back("late " + std::to_string(Time::FrameCount())); }
};

// The name is taken by value so that the coroutine keeps its own copy across waits. The trace is
// only referenced and has to outlive the task.
Task<> WaitFramesAndRecord(Trace& trace, std::string name, int frames) {
    trace.push_back(name + " start");
    for (int i = 0; i < frames; ++i) {
        co_await platform::NextFrame();
        trace.push_back(name + " frame " + std::to_string(Time::FrameCount()));
    }
    trace.push_back(name + " end");
}

TEST_F(TaskTest, StartsEagerlyAndResumesAfterUpdateBeforeLateUpdate) {
    Trace trace;
    auto* rec = platform::GameObject::Create("rec")->AddComponent<PhaseRecorder>();
    rec->trace = &trace;

    Task<> task = WaitFramesAndRecord(trace, "t", 2);
    EXPECT_EQ(trace, (Trace{"t start"}));
    EXPECT_FALSE(task.IsCompleted());

    StepFrames(2);
    // Each resumption sits between that frame's update and late entries. The end entry comes in
    // frame 2 right after the second wait, since no further wait separates them.
    EXPECT_EQ(trace, (Trace{"t start", "update 1", "t frame 1", "late 1", "update 2", "t frame 2",
                            "t end", "late 2"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, BodyWithoutWaitFinishesInsideTheCall) {
    auto answer = []() -> Task<int> { co_return 42; };
    Task<int> task = answer();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 42);
}

TEST_F(TaskTest, DueTasksResumeInStartOrderNotInWaitOrder) {
    Trace trace;
    // A starts first; in frame 1 it starts a child C that waits, after B has already waited.
    // In frame 2 both C and B are due: B was started before C, so it resumes first.
    auto child = [&]() -> Task<> {
        co_await platform::NextFrame();
        trace.push_back("C");
    };
    // These lambdas capture by reference, and the captures live in the closure object, not in the
    // coroutine. The closures must therefore stay in scope until their tasks have finished.
    auto a = [&]() -> Task<> {
        co_await platform::NextFrame();
        co_await child();
        trace.push_back("A after C");
    };
    auto b = [&]() -> Task<> {
        co_await platform::NextFrame();
        co_await platform::NextFrame();
        trace.push_back("B");
    };
    Task<> ta = a();
    Task<> tb = b();
    StepFrames(1);
    EXPECT_TRUE(trace.empty());
    StepFrames(1);
    // In frame 1 A resumes before B, so C begins its wait before B begins its second one. Going by
    // wait order would give C, A after C, B. A continues in the same frame in which C ends,
    // without a further wait.
    EXPECT_EQ(trace, (Trace{"B", "C", "A after C"}));
}

// If a wait begun at the resumption point were looked at in that same point, this endless loop
// would keep the first step from returning. One tick for each of the five frames shows that it is
// left for the next one.
TEST_F(TaskTest, AWaitBegunAtTheResumptionPointIsLookedAtNextFrame) {
    int ticks = 0;
    auto loop = [&]() -> Task<> {
        for (;;) {
            co_await platform::NextFrame();
            ++ticks;
        }
    };
    loop().Forget();
    StepFrames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(TaskScheduler::DetachedCount(), 1u);
}

struct DelayCase {
    const char* name;
    float seconds;
    float timeScale;
    // Counted from the frame after the delay began. One second at scale 0.5 gains 0.125 s a frame
    // and so needs 8 frames; half a second at scale 2 gains 0.5 s and needs 1.
    int framesUntilDone;  // frames of 0.25 s
};

TEST_F(TaskTest, DelayCountsScaledTimeOfTheFramesAfterItBegan) {
    const DelayCase cases[] = {
        {"half a second at scale 1", 0.5f, 1.0f, 2},
        {"half a second at scale 2", 0.5f, 2.0f, 1},
        {"one second at scale 0.5", 1.0f, 0.5f, 8},
        {"zero is the next frame", 0.0f, 1.0f, 1},
        {"negative is the next frame", -3.0f, 1.0f, 1},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the platform is reset here to keep one case's clock and
        // tasks out of the next.
        platform::ResetPlatformForTests();
        Time::SetTimeScale(c.timeScale);
        StepFrames(1, 0.25f);  // the frame the delay begins in does not count
        bool done = false;
        auto wait = [&]() -> Task<> {
            co_await platform::Delay(c.seconds);
            done = true;
        };
        Task<> task = wait();
        // Stops one frame short of the end. Where the count is 1 this steps no frame at all, so
        // the check below shows that even a zero or negative delay suspends first.
        StepFrames(c.framesUntilDone - 1, 0.25f);
        EXPECT_FALSE(done);
        StepFrames(1, 0.25f);
        EXPECT_TRUE(done);
    }
}

TEST_F(TaskTest, DelayStandsStillAtTimeScaleZero) {
    bool done = false;
    auto wait = [&]() -> Task<> {
        co_await platform::Delay(0.25f);
        done = true;
    };
    Task<> task = wait();
    // The scale changes after the delay has begun: ten frames add nothing, and one frame at scale
    // 1 then supplies the whole 0.25 s. The scale is thus applied frame by frame, not fixed at the
    // start.
    Time::SetTimeScale(0.0f);
    StepFrames(10, 0.25f);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    StepFrames(1, 0.25f);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, OperationCompletedLaterResumesAtTheNextResumptionPoint) {
    CompletionSource<std::string> source;
    std::string got;
    // The operation is a parameter, not a capture, so the coroutine holds its own copy while it
    // waits.
    auto wait = [&](Operation<std::string> op) -> Task<> { got = co_await op; };
    Task<> task = wait(source.GetOperation());

    StepFrames(3);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(source.SetResult("manifest 7"));
    EXPECT_TRUE(got.empty()) << "completing never resumes the task itself";
    EXPECT_FALSE(source.SetResult("again")) << "an operation completes once";
    StepFrames(1);
    EXPECT_EQ(got, "manifest 7");
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, OperationAlreadyCompletedIsAwaitedWithoutSuspending) {
    CompletionSource<> source;
    source.SetResult();
    bool after = false;
    auto wait = [&](Operation<> op) -> Task<> {
        co_await op;
        after = true;
    };
    Task<> task = wait(source.GetOperation());
    EXPECT_TRUE(after);
    // No wait was registered, so the task finished inside the call without needing a frame.
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
}

TEST_F(TaskTest, OperationCompletedOnAnotherThreadResumesOnTheFrameLoop) {
    CompletionSource<int> source;
    std::thread::id resumedOn;
    int got = 0;
    auto wait = [&](Operation<int> op) -> Task<> {
        got = co_await op;
        resumedOn = std::this_thread::get_id();
    };
    Task<> task = wait(source.GetOperation());
    std::thread worker([&source] { source.SetResult(5); });
    // Joining first means the result is in place before the frame is stepped. The value is still 0
    // afterwards, so the worker stored the result without running the task's code on its own
    // thread.
    worker.join();
    EXPECT_EQ(got, 0);
    StepFrames(1);
    EXPECT_EQ(got, 5);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, FailuresReachTheAwaitingTaskAndGet) {
    CompletionSource<int> source;
    // The failure is thrown out of the inner await, ends this task before the addition, and is
    // thrown again where the outer task awaits it.
    auto inner = [](Operation<int> op) -> Task<int> { co_return 1 + co_await op; };
    std::string caught;
    auto outer = [&](Operation<int> op) -> Task<> {
        try {
            co_await inner(op);
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Log::Capture log;
    Task<> task = outer(source.GetOperation());
    source.SetException(std::runtime_error("download failed"));
    StepFrames(1);
    EXPECT_EQ(caught, "download failed");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an observed failure is not logged";

    auto failing = []() -> Task<int> {
        throw std::runtime_error("bad");
        // Not reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // call directly instead of being kept in the task.
        co_return 0;
    };
    Task<int> direct = failing();
    ASSERT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.Get(), std::runtime_error);
}

TEST_F(TaskTest, ForgottenOrDroppedTasksRunOnAndLogTheirFailure) {
    Log::Capture log;
    auto failLater = [](const char* what) -> Task<> {
        co_await platform::NextFrame();
        throw std::runtime_error(what);
    };
    failLater("forgotten").Forget();
    { Task<> dropped = failLater("dropped"); }
    // Letting the handle go out of scope detaches a running task just as Forget does; it does not
    // destroy it.
    EXPECT_EQ(TaskScheduler::DetachedCount(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fire-and-forget task: forgotten"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fire-and-forget task: dropped"));
    EXPECT_EQ(TaskScheduler::DetachedCount(), 0u) << "a finished task frees itself";

    // A failure in the part before the first wait is kept, not thrown at the caller.
    auto failAtOnce = []() -> Task<> {
        throw std::runtime_error("at once");
        co_return;
    };
    EXPECT_NO_THROW(failAtOnce().Forget());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fire-and-forget task: at once"));
}

// Sets a flag when the frame holding it is destroyed.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

TEST_F(TaskTest, DestroyAllDestroysPendingTasksAndWhatTheyAwait) {
    bool outerGone = false;
    bool innerGone = false;
    bool resumed = false;
    auto inner = [&]() -> Task<> {
        // Lives in the coroutine's frame, so the flag is set both when the body ends and when the
        // frame is destroyed. The resumed flag tells the two apart.
        Sentinel s{&innerGone};
        co_await platform::Delay(100.0f);
        resumed = true;
    };
    auto outer = [&]() -> Task<> {
        Sentinel s{&outerGone};
        co_await inner();
        resumed = true;
    };
    outer().Forget();
    // Only the inner delay counts as a wait; the outer task is waiting on another task.
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 1u);

    TaskScheduler::DestroyAll();
    EXPECT_TRUE(outerGone);
    EXPECT_TRUE(innerGone);
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
    // Each frame is long enough for the delay to come due, so a surviving wait would resume here.
    StepFrames(3, 100.0f);
    EXPECT_FALSE(resumed);
}

}  // namespace
