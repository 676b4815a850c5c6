// The delay that a cancellation source can end early: when the cancelled wait resumes, what the
// task learns, and why a second or late cancel changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tasks/CancellableDelay.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "testing/PlatformFixture.h"

using platform::CancellationSource;
using platform::CancellationToken;
using platform::Task;
using platform::TaskScheduler;
using platform::Time;

namespace {

using Trace = std::vector<std::string>;

constexpr float kDt = 0.1f;

class CancellableDelayTest : public PlatformTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        PlatformTest::TearDown();
    }
    static void Step(int frames = 1) { StepFrames(frames, kDt); }
};

// A pending hit as the figures wait for it: the outcome lands in `outcome`, the frame it
// resumed in in `frame`.
Task<> Hit(float seconds, CancellationToken token, std::optional<bool>& outcome, int64_t& frame) {
    outcome = co_await platform::Delay(seconds, token);
    frame = Time::FrameCount();
}

// Cancels a source from a behaviour's Update, before the frame's resumption point.
class Canceller : public platform::Behaviour {
public:
    CancellationSource* source = nullptr;
    int64_t atFrame = -1;
    Trace* trace = nullptr;

protected:
    void Update() override {
        if (Time::FrameCount() == atFrame)
            source->Cancel();
    }
    void LateUpdate() override {
        if (trace)
            trace->push_back("late " + std::to_string(Time::FrameCount()));
    }
};

TEST_F(CancellableDelayTest, AnUncancelledDelayRunsItsLengthAndSaysSo) {
    CancellationSource source;
    std::optional<bool> outcome;
    int64_t frame = 0;
    Task<> task = Hit(0.35f, source.Token(), outcome, frame);
    Step(3);
    EXPECT_FALSE(outcome.has_value()) << "0.3 s of 0.35 s";
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(frame, 4);
}

TEST_F(CancellableDelayTest, ACancelEndsTheWaitAtTheNextResumptionPointAndTheTaskLearnsIt) {
    // Cancelled between frames: the next frame's resumption point ends the wait.
    {
        CancellationSource source;
        std::optional<bool> outcome;
        int64_t frame = 0;
        Task<> task = Hit(10.0f, source.Token(), outcome, frame);
        Step(2);
        EXPECT_TRUE(source.Cancel());
        EXPECT_FALSE(outcome.has_value()) << "nothing resumes outside the frame loop";
        Step();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(outcome, false);
        EXPECT_EQ(frame, Time::FrameCount());
    }
    // Cancelled in an Update: the same frame's resumption point, before LateUpdate. This also
    // holds at time scale 0, where the delay itself would never come due.
    for (float scale : {1.0f, 0.0f}) {
        Time::SetTimeScale(scale);
        CancellationSource source;
        Trace trace;
        auto* canceller = platform::GameObject::Create("c")->AddComponent<Canceller>();
        canceller->source = &source;
        canceller->atFrame = Time::FrameCount() + 2;
        canceller->trace = &trace;
        std::optional<bool> outcome;
        int64_t frame = 0;
        Task<> task = Hit(10.0f, source.Token(), outcome, frame);
        Step(2);
        ASSERT_TRUE(task.IsCompleted()) << "scale " << scale;
        EXPECT_EQ(outcome, false);
        EXPECT_EQ(frame, canceller->atFrame);
        EXPECT_EQ(trace.back(), "late " + std::to_string(canceller->atFrame))
            << "resumed before that frame's LateUpdate";
        platform::GameObject::Destroy(&canceller->GetGameObject());
    }
}

TEST_F(CancellableDelayTest, ASecondOrLateCancelDoesNothing) {
    // A second cancel is refused and the task resumes once.
    CancellationSource source;
    std::optional<bool> outcome;
    int64_t frame = 0;
    Task<> task = Hit(10.0f, source.Token(), outcome, frame);
    EXPECT_TRUE(source.Cancel());
    EXPECT_FALSE(source.Cancel());
    Step();
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(source.Cancel());
    Step(2);
    EXPECT_EQ(frame, 1) << "resumed once";
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);

    // A cancel after the delay ran out keeps the outcome the task already learnt.
    CancellationSource late;
    std::optional<bool> lateOutcome;
    int64_t lateFrame = 0;
    Task<> done = Hit(0.1f, late.Token(), lateOutcome, lateFrame);
    Step();
    ASSERT_TRUE(done.IsCompleted());
    late.Cancel();
    Step();
    EXPECT_EQ(lateOutcome, true);
    EXPECT_EQ(lateFrame, Time::FrameCount() - 1);
}

// One task resumes and cancels another's hit in the same resumption point in which that hit
// ran out: the other has not resumed yet, so the cancel counts.
Task<> CancelOther(CancellationSource& other, Trace& trace) {
    co_await platform::Delay(0.1f, CancellationToken());
    trace.push_back("cancel");
    other.Cancel();
}

TEST_F(CancellableDelayTest, TheOutcomeIsFixedWhenTheTaskResumes) {
    CancellationSource source;
    Trace trace;
    Task<> first = CancelOther(source, trace);
    std::optional<bool> outcome;
    int64_t frame = 0;
    Task<> second = Hit(0.1f, source.Token(), outcome, frame);
    Step();
    EXPECT_EQ(trace, (Trace{"cancel"}));
    EXPECT_EQ(outcome, false);
}

TEST_F(CancellableDelayTest, AnAlreadyCancelledTokenOrNoSourceNeedsNoWaitOrNeverCancels) {
    CancellationSource source;
    source.Cancel();
    std::optional<bool> outcome;
    int64_t frame = -1;
    Task<> task = Hit(10.0f, source.Token(), outcome, frame);
    EXPECT_TRUE(task.IsCompleted()) << "no suspension";
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(frame, 0);

    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    std::optional<bool> plain;
    Task<> plainTask = Hit(0.2f, none, plain, frame);
    Step(2);
    EXPECT_EQ(plain, true);
}

Task<> AwaitHit(CancellationToken token, std::optional<bool>& outcome, int64_t& frame) {
    co_await Hit(10.0f, std::move(token), outcome, frame);
}

TEST_F(CancellableDelayTest, CancellingAfterTheWaitingTaskIsGoneIsHarmless) {
    CancellationSource source;
    std::optional<bool> outcome;
    int64_t frame = 0;
    AwaitHit(source.Token(), outcome, frame).Forget();
    Step();
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 1u);
    // The shutdown destroys the task and the hit it awaits; the hit's wait goes with them.
    TaskScheduler::DestroyAll();
    EXPECT_EQ(TaskScheduler::PendingWaitCount(), 0u);
    EXPECT_TRUE(source.Cancel());
    Step(2);
    EXPECT_FALSE(outcome.has_value());
}

}  // namespace
