/*
 * Runs tweens on real scene objects at a fixed 60 frames a second and checks the values they
 * write, the callbacks they make and the state they end in. A tween is started by a factory call,
 * takes its ease and listeners by chaining, and moves forward when a frame is stepped. It leaves
 * the active set by completing, by being killed, by losing its node or by a setter that throws,
 * and the tests tell these ends apart through the completion and end callbacks. Durations are
 * mostly whole numbers of frames, which lets results be checked frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class TweenTest : public UITest {};

// At this step 0.3 s is 18 frames, 0.4 s is 24 and 1 s is 60; the expected counts below follow
// from it.
constexpr float kFrame = 1.0f / 60.0f;

// Frames until the tween is no longer active (at most limit).
int FramesToEnd(const Tween& t, int limit = 1000) {
    int frames = 0;
    // The limit keeps a tween that makes no progress, for example at time scale 0, from hanging
    // the run. The limit itself is then returned, and a comparison with the expected count fails.
    while (t.IsActive() && frames < limit) {
        FrameDriver::Step(kFrame);
        ++frames;
    }
    return frames;
}

TEST_F(TweenTest, AnOutBackScaleEndsExactlyOnItsTargetAndCompletesOnce) {
    GameObject* box = GameObject::CreateUI("Box");
    box->GetTransform().SetLocalScale({0, 0, 0});
    int completed = 0;
    Tween t = Tweens::ScaleTo(box->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
    t.OnComplete([&] { ++completed; });
    float largest = 0;
    int frames = 0;
    while (t.IsActive()) {
        StepFrames(1, kFrame);
        largest = std::max(largest, box->GetTransform().LocalScale().x);
        ++frames;
    }
    EXPECT_EQ(frames, 18);
    EXPECT_GT(largest, 1.0f);  // out-back overshoots before it settles
    // Compared exactly: the last frame must land on the target itself, with no rounding left over
    // from the eased curve.
    EXPECT_EQ(box->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(t.IsComplete());
    // Further frames after the end would expose a completion that is reported more than once.
    StepFrames(10, kFrame);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, GameSpeedTwoRunsTweensTwiceAsFastAndSpeedZeroStopsThem) {
    GameObject* a = GameObject::CreateUI("A");
    Tween normal = Tweens::LocalMoveTo(a->GetTransform(), {100, 0, 0}, 0.3f);
    EXPECT_EQ(FramesToEnd(normal), 18);
    // Each frame now counts for 1/30 s, so 0.3 s takes 9 frames instead of 18.
    Time::SetTimeScale(2.0f);
    Tween fast = Tweens::LocalMoveTo(a->GetTransform(), {0, 0, 0}, 0.3f);
    EXPECT_EQ(FramesToEnd(fast), 9);
    Time::SetTimeScale(0.0f);
    Tween stopped = Tweens::LocalMoveTo(a->GetTransform(), {50, 0, 0}, 0.3f);
    StepFrames(60, kFrame);
    EXPECT_TRUE(stopped.IsPlaying());
    // The earlier tween ended at the origin, so any progress at scale 0 would show as a move
    // towards 50.
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, AKilledTweenNeverCompletes) {
    GameObject* a = GameObject::CreateUI("A");
    int completed = 0;
    std::vector<bool> ends;
    Tween t = Tweens::ScaleTo(a->GetTransform(), 2.0f, 0.3f);
    t.OnComplete([&] { ++completed; }).OnEnd([&](bool done) { ends.push_back(done); });
    StepFrames(5, kFrame);
    t.Kill();
    // The scale part of the way through. A plain kill leaves the value there and neither jumps to
    // the target nor goes back to the start.
    float where = a->GetTransform().LocalScale().x;
    StepFrames(30, kFrame);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_TRUE(t.IsKilled());
    EXPECT_EQ(a->GetTransform().LocalScale().x, where);
    // Listeners added after the end hear it at once.
    t.OnEnd([&](bool done) { ends.push_back(done); });
    // Added after a kill, a completion listener stays silent, while the end listener above is
    // called at once with false.
    t.OnComplete([&] { ++completed; });
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    EXPECT_EQ(completed, 0);

    // Killing with completion jumps to the end and completes.
    Tween u = Tweens::ScaleTo(a->GetTransform(), 3.0f, 1.0f).OnComplete([&] { ++completed; });
    // The count is 1 because the tween killed earlier on this transform is no longer active.
    // Passing true makes the kill write the final value and report completion.
    EXPECT_EQ(Tweens::KillTweensOf(a->GetTransform(), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a->GetTransform().LocalScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, DurationZeroJumpsToTheEndAtOnce) {
    GameObject* box = GameObject::CreateUI("Box");
    int completed = 0;
    Tween t = Tweens::ScaleTo(box->GetTransform(), 0.0f, 0.0f);
    // The value is written inside the factory call, before a listener can be attached. The
    // completion listener added below therefore has to be called at once, or it would be missed.
    EXPECT_EQ(box->GetTransform().LocalScale(), Vector3(0, 0, 0));
    EXPECT_TRUE(t.IsComplete());
    t.OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TogglingThePauseOfEveryTweenTwiceLeavesThemPlaying) {
    GameObject* a = GameObject::CreateUI("A");
    // Linear, so that 30 of 60 frames give exactly half the way: 60 * 0.5 = 30.
    Tween t = Tweens::LocalMoveTo(a->GetTransform(), {60, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::TogglePauseAll();
    EXPECT_EQ(t.State(), TweenState::Paused);
    StepFrames(30, kFrame);
    EXPECT_EQ(a->GetTransform().LocalPosition().x, 0.0f);
    Tweens::TogglePauseAll();
    EXPECT_TRUE(t.IsPlaying());
    StepFrames(30, kFrame);
    EXPECT_NEAR(a->GetTransform().LocalPosition().x, 30.0f, 1e-3f);

    // Toggling flips each tween: one paused on its own plays while the others pause.
    Tween other = Tweens::LocalMoveTo(a->GetTransform(), {0, 0, 0}, 1.0f);
    other.Pause();
    Tweens::TogglePauseAll();
    EXPECT_EQ(t.State(), TweenState::Paused);
    EXPECT_TRUE(other.IsPlaying());
    // Unlike toggling, this leaves the already paused first tween paused, and playing all then
    // starts both.
    Tweens::PauseAll();
    EXPECT_EQ(other.State(), TweenState::Paused);
    Tweens::PlayAll();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, ATweenWhoseNodeIsDestroyedDiesWithoutCompleting) {
    GameObject* a = GameObject::CreateUI("A");
    GameObject* b = GameObject::CreateUI("B");
    int completed = 0;
    std::vector<bool> ends;
    Tweens::ScaleTo(a->GetTransform(), 2.0f, 0.1f).OnComplete([&] { ++completed; });
    Tweens::FadeTo(*b->AddComponent<Image>(), 0.0f, 0.1f)
        .OnComplete([&] { ++completed; })
        .OnEnd([&](bool done) { ends.push_back(done); });
    GameObject::Destroy(a);  // goes at the end of this frame, the tween dies now
    GameObject::DestroyImmediate(b);
    // The tweens last 6 frames, so after 20 a survivor would have completed and raised the count.
    StepFrames(20, kFrame);
    EXPECT_EQ(completed, 0);
    // Only the second tween has an end listener, hence a single entry; it hears false although its
    // node was destroyed immediately.
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (size_t i = 0; i < kEaseNames.size(); ++i) {
        // Relies on the enum values running from 0 without gaps, in the order of the name table.
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(kEaseNames[i]));
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        // Just before the end the curve must already be close to 1, which catches an ease that is
        // right at the end points only because they are special cases.
        EXPECT_NEAR(Easing::Evaluate(e, 0.999f), 1.0f, 0.02f);
    }
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    // Out-quad is 1 - (1 - t)^2, which at 0.5 gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST_F(TweenTest, TheTypewriterRevealsTheNewTextOverTheOldWithoutCuttingTags) {
    Text* label = GameObject::CreateUI("L")->AddComponent<Text>();
    // Six characters, against four visible ones in the target, so the old text's tail must also be
    // gone by the end.
    label->SetText("旧的文字内容");
    const std::string target = "得到<color=#FFC753>金币</color>";
    Tween t = Tweens::TextTo(*label, target, 0.4f).SetEase(Ease::Linear);
    std::vector<std::string> seen;
    while (t.IsActive()) {
        StepFrames(1, kFrame);
        seen.push_back(label->GetText());
    }
    EXPECT_EQ(label->GetText(), target);
    ASSERT_EQ(seen.size(), 24u);
    // After 18 of 24 frames three of the four characters show, over the old text's rest.
    EXPECT_EQ(seen[17], "得到<color=#FFC753>金</color>字内容");
    for (const std::string& s : seen) {
        // Stripping removes whole tags, so a bracket left over means a frame showed part of one.
        EXPECT_EQ(RichText::StripTags(s).find('<'), std::string::npos) << s;
    }
}

TEST_F(TweenTest, MovesFloatsAndShakesReachWhereTheySay) {
    GameObject* a = GameObject::CreateUI("A");
    RectTransform* r = a->GetRectTransform();
    r->SetAnchoredPosition({10, 20});
    Tweens::AnchorPosBy(*r, {0, 90}, 0.3f).SetEase(Ease::InOutQuad);
    GameObject* doll = GameObject::Create("Doll");
    doll->GetTransform().SetPosition({500, -50, 3});
    Tweens::MoveXTo(doll->GetTransform(), 200, 2.0f);
    // Starts outside the tweened range, so a setter that was never called cannot pass for a
    // result.
    float phase = -1;
    Tweens::FloatTo(0, 1, 0.1f, [&](float v) { phase = v; }, a);
    // One run covers all three tweens; the longest takes 2 s.
    StepSeconds(2.1f);
    // The move is relative to the start: 20 + 90 = 110, with x unchanged.
    EXPECT_EQ(r->AnchoredPosition(), Vector2(10, 110));
    EXPECT_EQ(doll->GetTransform().Position(), Vector3(200, -50, 3));
    EXPECT_EQ(phase, 1.0f);

    Vector3 home = a->GetTransform().LocalPosition();
    Tween shake = Tweens::ShakePosition(a->GetTransform(), 0.3f, {50, 50, 0}, 50, 90, false, true);
    float furthest = 0;
    bool moved = false;
    while (shake.IsActive()) {
        StepFrames(1, kFrame);
        Vector3 off = a->GetTransform().LocalPosition() - home;
        // Measured per axis, because the strength is given per axis: a diagonal offset of 50 and
        // 50 is about 70.7 long and would break a limit on the length.
        furthest = std::max(furthest, std::max(std::abs(off.x), std::abs(off.y)));
        moved = moved || off.Magnitude() > 1.0f;
        EXPECT_EQ(off.z, 0.0f);
    }
    // Without this check a shake that did nothing would meet all the other conditions.
    EXPECT_TRUE(moved);
    EXPECT_LE(furthest, 50.0f);
    EXPECT_EQ(a->GetTransform().LocalPosition(), home);
    Tween turn = Tweens::ShakeRotation(a->GetTransform(), 0.15f, {0, 0, 30}, 30, 90, true);
    FramesToEnd(turn);
    EXPECT_EQ(a->GetTransform().LocalRotation(), Quaternion::Identity());
}

TEST_F(TweenTest, ATweenStartedByACompletionRunsFromTheNextFrame) {
    GameObject* a = GameObject::CreateUI("A");
    // Declared outside the callback so that the handle can still be checked after the callback has
    // returned.
    Tween second;
    Tweens::LocalMoveTo(a->GetTransform(), {10, 0, 0}, kFrame).OnComplete([&] {
        second =
            Tweens::LocalMoveTo(a->GetTransform(), {20, 0, 0}, 2 * kFrame).SetEase(Ease::Linear);
    });
    StepFrames(1, kFrame);
    // The first tween ends on 10 in this frame. The new one is playing but has not moved the node
    // yet.
    EXPECT_EQ(a->GetTransform().LocalPosition().x, 10.0f);
    EXPECT_TRUE(second.IsPlaying());
    StepFrames(1, kFrame);
    // It starts from 10, where the first one ended, and one of its two frames covers half of the
    // way to 20.
    EXPECT_NEAR(a->GetTransform().LocalPosition().x, 15.0f, 1e-3f);

    // A setter that throws is logged and its tween dies; the others go on.
    Log::Capture log;
    Tweens::FloatTo(0, 1, 0.5f, [](float) { throw std::runtime_error("bad setter"); });
    StepFrames(2, kFrame);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad setter"));
    // This tween had one frame left when the throwing one was added, so its completion shows that
    // the exception did not stop the other tweens.
    EXPECT_TRUE(second.IsComplete());
}

}  // namespace
