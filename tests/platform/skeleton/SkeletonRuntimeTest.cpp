/*
 * Drives the skeleton runtime from loading through posing to playback, comparing it with numbers
 * worked out by hand for one small figure. An asset gives skeleton data, and skeletons and
 * animation states are built on that data. A skeleton is posed through its bones, by an
 * animation's Apply at a chosen time, or by a state, whose Update moves the clock and raises
 * events before its Apply writes the pose. The last test spoils the figure's JSON in one place per
 * case and expects the load to refuse it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "testing/SkeletonFixture.h"

namespace {

using namespace platform;

// Records what an animation state raises, in order: event names and "complete:<animation>".
struct Recorder {
    std::vector<std::string> heard;

    // Both handlers are bound to this recorder's address, so it has to stay alive and in place
    // while the state may raise anything.
    void Attach(AnimationState& state) {
        state.AddEventListener(AnimationState::EventHandler::Bind<&Recorder::OnEvent>(this));
        state.AddCompleteListener(AnimationState::TrackHandler::Bind<&Recorder::OnComplete>(this));
    }
    void OnEvent(const TrackEntry&, const EventData& e) { heard.push_back(e.name); }
    void OnComplete(const TrackEntry& entry) {
        heard.push_back("complete:" + entry.AnimationName());
    }
};

// Moves the clock in small steps, as frames would: 0.7 s is 14 updates of 0.05 s. The margin of
// 1e-4 absorbs the rounding that builds up in t, which could otherwise add one update too many.
void Advance(AnimationState& state, float seconds, float step = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) state.Update(step);
}

// Null if the slot is empty or holds another kind of attachment. Callers here dereference the
// result at once, so the slot must exist and show a region.
const RegionAttachment* Shown(const Skeleton& s, const char* slot) {
    return dynamic_cast<const RegionAttachment*>(
        s.Slots()[static_cast<size_t>(s.FindSlotIndex(slot))].attachment.get());
}

TEST_F(SkeletonTest, LoadsOnceAndPosesChildBonesThroughTheirParents) {
    auto asset = LoadFigure();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(LoadFigure(), asset);
    ASSERT_EQ(asset->Atlases().size(), 1u);
    EXPECT_EQ(asset->Atlases()[0].primaryMaterial->MainTexture(),
              asset->Atlases()[0].atlas->GetTexture());

    Skeleton s(asset->GetSkeletonData());
    const Bone& hand = s.Bones()[2];
    EXPECT_FLOAT_EQ(hand.worldX, 20.0f);
    EXPECT_FLOAT_EQ(hand.worldY, 0.0f);
    // World values are read again only after UpdateWorldTransform has carried the new rotation
    // down. The arm sits at x 10 with the hand 10 further along it, so a turn of 90 degrees moves
    // the hand from (20, 0) to (10, 10).
    s.Bones()[1].rotation = 90.0f;
    s.UpdateWorldTransform();
    EXPECT_NEAR(hand.worldX, 10.0f, 1e-4f);
    EXPECT_NEAR(hand.worldY, 10.0f, 1e-4f);
    // A point of the hand's own space turns with it.
    Vector2 p = hand.LocalToWorld({1, 0});
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 11.0f, 1e-4f);
}

// Times go straight to Apply, with no state to wrap them. "wave" turns evenly, so 0.5 s gives 45
// degrees, and at 2.0 s it stays at 90 instead of starting over. "stepped" jumps from 0 to 45
// exactly at its key.
TEST_F(SkeletonTest, TimelinesInterpolateStepAndHoldTheirLastKey) {
    auto data = LoadFigure()->GetSkeletonData();
    Skeleton s(data);
    Bone& arm = s.Bones()[1];
    struct Case {
        const char* animation;
        float time;
        float rotation;
        float x;
    } cases[] = {
        {"wave", 0.5f, 45.0f, 10.0f},    {"wave", 2.0f, 90.0f, 10.0f},  // held after the last key
        {"stepped", 0.49f, 0.0f, 10.0f}, {"stepped", 0.5f, 45.0f, 10.0f},
        {"once", 0.25f, 0.0f, 15.0f},
    };
    for (const Case& c : cases) {
        // Otherwise the 45 degrees left by "stepped" could still be there when "once" is expected
        // to show 0.
        s.SetToSetupPose();
        data->FindAnimation(c.animation)->Apply(s, c.time);
        EXPECT_NEAR(arm.rotation, c.rotation, 1e-4f) << c.animation << " at " << c.time;
        EXPECT_NEAR(arm.x, c.x, 1e-4f) << c.animation << " at " << c.time;
    }
    s.SetToSetupPose();
    data->FindAnimation("once")->Apply(s, 0.25f);
    EXPECT_EQ(Shown(s, "s_eye")->Name(), "eye_closed");
    const Color body = s.Slots()[0].color;
    EXPECT_FLOAT_EQ(body.r, 1.0f);
    EXPECT_NEAR(body.g, 0.5f, 1e-4f);
}

TEST_F(SkeletonTest, SkinsReplaceTheAttachmentsTheyHoldAndFallBackToTheDefault) {
    Log::Capture log;
    Skeleton s(LoadFigure()->GetSkeletonData());
    EXPECT_EQ(Shown(s, "s_body")->path, "a");
    // The slots show the new skin at once, with no further call in between.
    ASSERT_TRUE(s.SetSkin("blue"));
    EXPECT_EQ(Shown(s, "s_body")->path, "c");
    EXPECT_EQ(Shown(s, "s_hand")->path, "b");  // not in "blue": the default skin's
    EXPECT_EQ(s.GetAttachment(s.FindSlotIndex("s_eye"), "eye_closed")->Name(), "eye_closed");
    EXPECT_FALSE(s.SetSkin("green"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no skin 'green'"));
    EXPECT_EQ(s.GetSkin()->Name(), "blue");
}

TEST_F(SkeletonTest, LoopingPlaysRaiseEveryLoopsEventsAndCompletion) {
    auto data = LoadFigure()->GetSkeletonData();
    AnimationState state(data);
    Recorder r;
    r.Attach(state);
    state.SetAnimation(0, "wave", true);
    // In 2.5 s the one-second "wave" finishes twice and stands at 0.5 s of its third round. Both
    // completions come after their round's events, and the third "step" shows that events start
    // again after the wrap.
    Advance(state, 2.5f);
    std::vector<std::string> expected = {"step", "over",          "complete:wave", "step",
                                         "over", "complete:wave", "step"};
    EXPECT_EQ(r.heard, expected);
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.5f, 1e-3f);
}

TEST_F(SkeletonTest, APlayThatDoesNotLoopCompletesOnceAndHoldsItsEnd) {
    AnimationState state(LoadFigure()->GetSkeletonData());
    Recorder r;
    r.Attach(state);
    state.SetAnimation(0, "once", false);
    // The clock runs 1.5 s past the end. Those updates must raise nothing more, and the entry
    // stays current with its animation time held at 0.5.
    Advance(state, 2.0f);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"over", "complete:once"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.5f);
}

TEST_F(SkeletonTest, AQueuedAnimationBeginsItsDelayAfterTheCurrentOneEnds) {
    AnimationState state(LoadFigure()->GetSkeletonData());
    Recorder r;
    r.Attach(state);
    state.SetAnimation(0, "once", false);
    // "once" lasts 0.5 s and the delay adds 0.25 s, so the switch falls due at 0.75 s.
    state.AddAnimation(0, "wave", true, 0.25f);
    Advance(state, 0.7f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "once");
    // The overshoot past the switch is credited to the new entry, and it is enough to raise
    // "step".
    state.Update(0.1f);  // 0.8 s: 0.05 s into "wave"
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "wave");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 0.05f, 1e-4f);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"over", "complete:once", "step"}));

    // On an empty track the delay counts from now.
    AnimationState empty(LoadFigure()->GetSkeletonData());
    empty.AddAnimation(0, "wave", true, 0.5f);
    empty.Update(0.4f);
    // The waiting entry is already current, with a negative track time: 0.4 - 0.5 = -0.1 s.
    EXPECT_FALSE(empty.GetCurrent(0)->TrackTime() >= 0.0f);
    empty.Update(0.2f);
    EXPECT_NEAR(empty.GetCurrent(0)->TrackTime(), 0.1f, 1e-4f);
}

TEST_F(SkeletonTest, ListenersMaySwitchOrClearTheAnimationWhileTheyAreCalled) {
    AnimationState state(LoadFigure()->GetSkeletonData());
    Skeleton skeleton(state.Data());
    std::vector<std::string> heard;
    auto onEvent = AnimationState::EventHandler([&](const TrackEntry& entry, const EventData& e) {
        heard.push_back(entry.AnimationName() + ":" + e.name);
        if (e.name == "over" && entry.AnimationName() == "once") {
            state.SetAnimation(0, "wave", true);
        }
        // After a switch above, entry is still read here, so it has to outlive its replacement
        // until the listener returns. It still names "once", which keeps the new play from being
        // cleared in the same call.
        if (e.name == "over" && entry.AnimationName() == "wave") state.ClearTracks();
    });
    state.AddEventListener(onEvent);
    state.SetAnimation(0, "once", false);
    for (int i = 0; i < 40; ++i) {
        state.Update(0.05f);
        state.Apply(skeleton);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"once:over", "wave:step", "wave:over"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_TRUE(state.RemoveEventListener(onEvent));
    EXPECT_FALSE(state.RemoveEventListener(onEvent));
}

TEST_F(SkeletonTest, ANewPlayStartsFromTheSetupSlotsAndTimeScaleZeroStopsTheClock) {
    AnimationState state(LoadFigure()->GetSkeletonData());
    Skeleton skeleton(state.Data());
    state.SetAnimation(0, "once", false);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_EQ(Shown(skeleton, "s_eye")->Name(), "eye_closed");
    // "once" is cut off early, so its closed eye and changed body colour are still on the
    // skeleton. The new play has to put the slots back to their setup state.
    state.SetAnimation(0, "idle", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_EQ(Shown(skeleton, "s_eye")->Name(), "eye");
    EXPECT_EQ(skeleton.Slots()[0].color, Color::White());

    state.SetTimeScale(0.0f);
    state.Update(5.0f);
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 0.1f, 1e-5f);
    Log::Capture log;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no animation 'fly'"));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
}

TEST_F(SkeletonTest, FilesThatDoNotFitAreRejectedWhole) {
    struct Case {
        const char* what;
        void (*change)(nlohmann::json&);
        const char* message;
    } cases[] = {
        {"unknown parent", [](nlohmann::json& d) { d["bones"][1]["parent"] = "leg"; },
         "parent 'leg'"},
        {"second root", [](nlohmann::json& d) { d["bones"][1].erase("parent"); },
         "only the first bone"},
        {"slot on no bone", [](nlohmann::json& d) { d["slots"][0]["bone"] = "tail"; },
         "no bone 'tail'"},
        {"missing region",
         [](nlohmann::json& d) { d["skins"][1]["attachments"]["s_body"]["body"]["region"] = "z"; },
         "no region 'z'"},
        {"unknown event",
         [](nlohmann::json& d) { d["animations"]["once"]["events"][0]["name"] = "boom"; },
         "no event 'boom'"},
        {"number as text", [](nlohmann::json& d) { d["bones"][1]["x"] = "ten"; },
         "\"x\" is not a number"},
        {"unknown timeline",
         [](nlohmann::json& d) {
             // The added timeline is empty, so the unknown name alone has to cause the refusal.
             d["animations"]["wave"]["bones"]["arm"]["shear"] = nlohmann::json::array();
         },
         "unknown timeline \"shear\""},
        {"no bones", [](nlohmann::json& d) { d["bones"] = nlohmann::json::array(); },
         "at least one bone"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one defect from adding to the next, so the message can be
        // tied to a single change.
        nlohmann::json doc = Figure();
        c.change(doc);
        WriteSkeleton("Test/Broken", doc);
        Log::Capture log;
        EXPECT_EQ(SkeletonDataAsset::Load("Test/Broken"), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.message)) << c.what;
    }
    Log::Capture log;
    EXPECT_EQ(SkeletonDataAsset::Load("Test/Nothing"), nullptr);
    EXPECT_EQ(SkeletonDataAsset::Load("../Test/Figure"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skeleton 'Test/Nothing' not found"));
}

}  // namespace
