/*
 * Drives a skeleton figure in the UI through its component: loading, clicks, completion callbacks,
 * the hit flash, freezing and being handed back. SetSkeletonPlayer loads data once; until Disable
 * drops it, later calls change just the animation. Events from the figure's player reach the
 * component, which counts completions and runs the registered callback. The fixture wires a host,
 * a cell and one figure, and the tests step time past the ends of animations to see which
 * callbacks have run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ObjectPool.h"
#include "platform/scene/Material.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/EventSystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/SkeletonGraphicPlayer.h"
#include "ui/UIBaseComp.h"
#include "ui/UISkeletonComp.h"

namespace {

using namespace platform;

constexpr const char* kRed = "Spine/UI/Monster/Red";
constexpr const char* kBlue = "Spine/UI/Monster/Blue";

// The using-declarations make the base's methods public for the tests.
class Host : public UIBaseComp {
public:
    using UIBaseComp::AddSkeletonAnimationComp;
    using UIBaseComp::AddSkeletonComp;
};

// A monster cell: a canvas holding "Cell/Spine", the figure's node, at the screen's centre.
class UISkeletonCompTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        GameObject* canvas = MakeCanvas();
        _cell = GameObject::CreateUI("Cell", canvas);
        _cell->GetRectTransform()->SetSizeDelta({300, 300});
        GameObject* spine = GameObject::CreateUI("Spine", _cell);
        spine->GetRectTransform()->SetSizeDelta({200, 200});
        _host = ObjectPool::Get<Host>();
        // The host is woken on the cell, so the name "Spine" is looked up below it; the node must
        // exist by then.
        _host->Awake(_cell);
        _comp = _host->AddSkeletonComp("Spine");
    }
    void TearDown() override {
        // The host goes first, while the nodes its component refers to still exist.
        _host.reset();
        UIFrameworkTest::TearDown();
    }

    // Needs loaded data. The entry belongs to the animation state and changes with what plays, so
    // the tests ask again instead of keeping the pointer.
    const TrackEntry* Current() const {
        return _comp->skeleton()->GetAnimationState()->GetCurrent(0);
    }
    // Read from the figure's own material, so it can be compared with a neighbour's.
    float FillPhase() const {
        return _comp->skeleton()->GetMaterial()->GetFloat(UISkeletonComp::FillPhase);
    }

    GameObject* _cell = nullptr;
    std::shared_ptr<Host> _host;
    UISkeletonComp* _comp = nullptr;
};

TEST_F(UISkeletonCompTest, AMonsterFigureLoadsOnceWithItsSkinAndLoadsAgainAfterDisable) {
    ASSERT_NE(_comp, nullptr);
    EXPECT_EQ(_host->AddSkeletonComp("Missing"), nullptr);
    EXPECT_FALSE(_comp->IsHasSkeletonData());
    EXPECT_FALSE(_comp->skeleton()->Enabled());  // a figure without data waits disabled

    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    ASSERT_TRUE(_comp->IsHasSkeletonData());
    EXPECT_TRUE(_comp->skeleton()->Enabled());
    EXPECT_EQ(_comp->skeleton()->GetSkeleton()->GetSkin()->Name(), "101");
    EXPECT_EQ(Current()->AnimationName(), "moren");
    StepSeconds(2.5f);
    EXPECT_EQ(Current()->AnimationName(), "moren");
    EXPECT_NEAR(Current()->TrackTime(), 2.5f, 0.02f);

    // With data loaded only the animation changes; the path and skin are not looked at.
    _comp->SetSkeletonPlayer(kBlue, "attack", "301", false);
    EXPECT_EQ(_comp->skeleton()->GetSkeletonDataAsset()->Path(), kRed);
    EXPECT_EQ(_comp->skeleton()->GetSkeleton()->GetSkin()->Name(), "101");
    EXPECT_EQ(Current()->AnimationName(), "attack");
    EXPECT_EQ(_comp->animName, "attack");

    // The same path again does not restart what plays; an empty one does nothing.
    StepSeconds(0.2f);
    _comp->SetSkeleton(kRed, "moren", true);
    _comp->SetSkeleton("", "moren", true);
    EXPECT_EQ(Current()->AnimationName(), "attack");
    // A restart would have put the track time back to zero; 0.2 is the time stepped since "attack"
    // began.
    EXPECT_NEAR(Current()->TrackTime(), 0.2f, 0.02f);

    _comp->Disable();
    EXPECT_FALSE(_comp->IsHasSkeletonData());
    // The same kind of call that ignored the blue path above now follows it, because Disable
    // dropped the data.
    _comp->SetSkeletonPlayer(kBlue, "moren", "301", true);
    EXPECT_EQ(_comp->skeleton()->GetSkeletonDataAsset()->Path(), kBlue);
    EXPECT_EQ(_comp->skeleton()->GetSkeleton()->GetSkin()->Name(), "301");
}

TEST_F(UISkeletonCompTest, AClickPlaysDianjiOnceAndTheFigureReturnsToMorenAfterItsOver) {
    _comp->SetSkeletonPlayer(kRed, "moren", "102", true);
    int clicks = 0;
    int completions = 0;
    // The first callback runs at the click, the second when the click's animation is over.
    _comp->SetClickDefaultAnim([&] { ++clicks; }, [&] { ++completions; });
    StepFrames(1);

    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Current()->AnimationName(), "dianji");
    StepSeconds(0.3f);
    Tap();  // during "dianji": ignored
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(_comp->IsPlayingClick());
    // Together with the 0.3 seconds before, 0.65 seconds have passed, which is beyond the end of
    // "dianji".
    StepSeconds(0.35f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(_comp->IsPlayingClick());
    EXPECT_EQ(Current()->AnimationName(), "moren");
    EXPECT_TRUE(Current()->Loop());

    // Catching the pointer can be turned off.
    _comp->SetIsClick(false);
    Tap();
    EXPECT_EQ(clicks, 1);
    _comp->SetIsClick(true);
    Tap();
    // A second count also shows that the playing flag was cleared; had it stuck, this tap would be
    // ignored like the one during "dianji".
    EXPECT_EQ(clicks, 2);
}

TEST_F(UISkeletonCompTest, CompletionsCountOnlyOverEvents) {
    _comp->SetSkeletonPlayer(kRed, "moren", "103", true);
    int runs = 0;
    // The 2 is how many completions the callback is good for.
    _comp->SetPlayCompleted([&] { ++runs; }, 2);
    SkeletonGraphicPlayer* player =
        _comp->skeleton()->GetGameObject().GetComponent<SkeletonGraphicPlayer>();
    ASSERT_NE(player, nullptr);
    player->onAnimEvent("hit");  // not a completion
    EXPECT_EQ(runs, 0);
    // Three plays against a count of two: the third completion must find nothing to call. Each
    // step of 0.55 seconds outlasts one "attack".
    for (int i = 0; i < 3; ++i) {
        _comp->PlayAnim("attack", false);
        StepSeconds(0.55f);
    }
    EXPECT_EQ(runs, 2);
    // A spent registration reads -1 and its callback is emptied.
    EXPECT_EQ(_comp->onPlayCompletedTimes, -1);
    EXPECT_FALSE(_comp->onPlayCompleted);

    // A callback that registers a new completion keeps it, with its own count.
    int first = 0;
    int second = 0;
    _comp->SetPlayCompleted(
        [&] {
            ++first;
            // Registers from inside the running callback. The clean-up of the spent one must not
            // wipe this out, so the count reads 1 afterwards and not -1.
            _comp->SetPlayCompleted([&] { ++second; }, 1);
        },
        1);
    _comp->PlayAnim("attack", false);
    StepSeconds(0.55f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(_comp->onPlayCompletedTimes, 1);
    _comp->PlayAnim("attack", false);
    StepSeconds(0.55f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(_comp->onPlayCompletedTimes, -1);

    // Play one, then another.
    bool done = false;
    _comp->PlayAnimOutOne("crit", "moren", true, [&] { done = true; });
    StepSeconds(0.6f);
    // The callback waits for "crit" to end, which falls between 0.6 and 0.75 seconds; "moren" then
    // takes over.
    EXPECT_FALSE(done);
    StepSeconds(0.15f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Current()->AnimationName(), "moren");
    _comp->ClearEvent();
    EXPECT_EQ(_comp->onPlayCompletedTimes, -1);
}

TEST_F(UISkeletonCompTest, TheHitFlashFillsInATenthOfASecondAndClearsInAnother) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    GameObject* other = GameObject::CreateUI("Other", _cell);
    UISkeletonComp* neighbour = _host->AddSkeletonComp("Other");
    // Separate materials keep one figure's flash from colouring the other.
    EXPECT_NE(neighbour->skeleton()->GetMaterial(), _comp->skeleton()->GetMaterial());
    (void)other;

    // The 0.2 seconds cover both ways: 0.1 up to 1 and 0.1 back to 0.
    auto flash = _comp->PlayFillPhaseTween(0, 1, 0.2f);
    EXPECT_TRUE(_comp->isPlayingFillPhase);
    StepSeconds(0.05f);
    float rising = FillPhase();
    // Halfway up. The wide bounds leave the curve of the rise open.
    EXPECT_GT(rising, 0.3f);
    EXPECT_LT(rising, 1.0f);
    auto second = _comp->PlayFillPhaseTween(0, 1, 2.0f);  // ignored while one runs
    // A refused flash hands back a task that is already complete, so waiting on it does not hang.
    EXPECT_TRUE(second.IsCompleted());
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(FillPhase(), 1.0f);
    EXPECT_FLOAT_EQ(neighbour->skeleton()->GetMaterial()->GetFloat(UISkeletonComp::FillPhase),
                    0.0f);
    StepSeconds(0.1f);
    // One more frame for the task to finish after the fill has come back down.
    StepFrames(1);
    EXPECT_FLOAT_EQ(FillPhase(), 0.0f);
    EXPECT_TRUE(flash.IsCompleted());
    EXPECT_FALSE(_comp->isPlayingFillPhase);
}

TEST_F(UISkeletonCompTest, DisableOrALostNodeEndsARunningFlashAndTheNextOneRuns) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    auto flash = _comp->PlayFillPhaseTween(0, 1, 0.2f);
    StepSeconds(0.05f);
    _comp->Disable();
    // Flag and fill are reset within the call; the task itself is given two frames to complete.
    EXPECT_FALSE(_comp->isPlayingFillPhase);
    EXPECT_FLOAT_EQ(FillPhase(), 0.0f);
    StepFrames(2);
    EXPECT_TRUE(flash.IsCompleted());

    // Disable leaves no flag behind that would make this one be refused as already running.
    auto next = _comp->PlayFillPhaseTween(0, 1, 0.2f);
    EXPECT_TRUE(_comp->isPlayingFillPhase);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(FillPhase(), 1.0f);
    // Halfway through the flash. The material can no longer be asked for afterwards, so just the
    // task and the flag are checked.
    GameObject::DestroyImmediate(_comp->skeleton() ? &_comp->skeleton()->GetGameObject() : nullptr);
    StepFrames(2);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(_comp->isPlayingFillPhase);
}

TEST_F(UISkeletonCompTest, FreezingHaltsTheFigureUntilItIsLifted) {
    _comp->SetSkeletonPlayer(kRed, "moren", "104", true);
    StepSeconds(0.5f);
    float before = Current()->TrackTime();
    _comp->SetIsFreeze(true);
    EXPECT_TRUE(_comp->IsFreeze());
    StepSeconds(1.0f);
    // An exact match: no time at all may pass while frozen, not even a single frame.
    EXPECT_FLOAT_EQ(Current()->TrackTime(), before);
    _comp->SetIsFreeze(false);
    StepSeconds(0.5f);
    // Goes on from where it stopped; the frozen second is not caught up.
    EXPECT_NEAR(Current()->TrackTime(), before + 0.5f, 0.02f);
}

TEST_F(UISkeletonCompTest, PlacementScaleAndColourGoToTheFiguresNode) {
    _comp->SetSkeletonPlayer(kRed, "moren", "105", true);
    _comp->SetPosition(500, -50);
    EXPECT_EQ(_comp->skeleton()->GetTransform().LocalPosition(), Vector3(500, -50, 0));
    _comp->SetScale(1.5f);
    EXPECT_EQ(_comp->skeleton()->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    _comp->SetColor({1, 0, 0, 1});
    EXPECT_EQ(_comp->skeleton()->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(UISkeletonCompTest, AComponentHandedBackForgetsItsCallbacksAndUnbindsThePlayer) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    _comp->id = "101";
    int runs = 0;
    _comp->SetPlayCompleted([&] { ++runs; }, 5);
    _comp->OnClickEvent();
    // Fetched before the hand-back, because the component may not lead to the player afterwards.
    SkeletonGraphicPlayer* player =
        _comp->skeleton()->GetGameObject().GetComponent<SkeletonGraphicPlayer>();
    _comp->OnRetrieve();
    EXPECT_FALSE(_comp->isInitEvent);
    // Handing back resets the count to 0, whereas a spent or cleared registration reads -1.
    EXPECT_EQ(_comp->onPlayCompletedTimes, 0);
    EXPECT_TRUE(_comp->id.empty());
    EXPECT_TRUE(_comp->animName.empty());
    EXPECT_FALSE(_comp->IsPlayingClick());
    // The player's node lives on, so a hook left in place would call into a component that may
    // already serve another owner.
    EXPECT_FALSE(player->onAnimEvent);
    // Time enough for a late completion to show itself; the callback registered for five must not
    // run once.
    StepSeconds(1.0f);
    EXPECT_EQ(runs, 0);
}

}  // namespace
