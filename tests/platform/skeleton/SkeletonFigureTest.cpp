/*
 * Follows skeleton figures from their components to the quads handed to the renderer, both in the
 * UI and in the world. A figure gets its data asset, is initialised, and is then advanced by
 * stepping frames; the tests read its animation state, its bones or the draw lists built from it.
 * Besides positions and draw order they cover freezing, posing on demand, listeners that switch or
 * destroy the figure they hear, and figures made from templates and clones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDrawList.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDrawList.h"
#include "testing/SkeletonFixture.h"

namespace {

using namespace platform;

class SkeletonFigureTest : public SkeletonTest {
protected:
    // The asset is set before Initialize, which builds the skeleton and animation state the tests
    // go on to use.
    SkeletonGraphic* MakeGraphic(GameObject* parent, Vector2 at = {0, 0}) {
        GameObject* node = MakeNode("Figure", parent, at, {100, 100});
        auto* g = node->AddComponent<SkeletonGraphic>();
        g->SetSkeletonDataAsset(LoadFigure());
        g->Initialize(true);
        return g;
    }

    static SkeletonAnimation* MakeWorldFigure(const char* name, Vector3 at, int sortingOrder) {
        GameObject* node = GameObject::Create(name);
        node->GetTransform().SetLocalPosition(at);
        auto* figure = node->AddComponent<SkeletonAnimation>();
        figure->SetSkeletonDataAsset(LoadFigure());
        figure->Initialize(true);
        // No MeshRenderer is added here: it comes with the SkeletonAnimation, so it can be fetched
        // only after that.
        node->GetComponent<MeshRenderer>()->SetSortingOrder(sortingOrder);
        return figure;
    }
};

// Corners run from the bottom left through top left and top right to bottom right. One coordinate
// for each further corner is enough for an upright quad.
void ExpectCorners(const SkeletonDrawItem& q, float left, float bottom, float right, float top) {
    EXPECT_NEAR(q.corners[0].x, left, 1e-3f);
    EXPECT_NEAR(q.corners[0].y, bottom, 1e-3f);
    EXPECT_NEAR(q.corners[1].y, top, 1e-3f);
    EXPECT_NEAR(q.corners[2].x, right, 1e-3f);
    EXPECT_NEAR(q.corners[3].y, bottom, 1e-3f);
}

TEST_F(SkeletonFigureTest, AUIFigureDrawsItsSlotsBackToFrontWhereItsNodeIs) {
    GameObject* canvas = MakeCanvas();
    SkeletonGraphic* g = MakeGraphic(canvas);
    g->SetColor({1, 1, 1, 0.5f});
    StepFrames(1);

    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    std::vector<SkeletonDrawItem> quads;
    // AppendGraphic adds to the quads already there, which is why they are cleared before the
    // second pass. UIDrawList::Build starts its list afresh.
    for (const UIDrawItem& item : items) SkeletonDrawList::AppendGraphic(item, quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].slotIndex, 0);
    EXPECT_EQ(quads[2].slotIndex, 2);
    // The skeleton's origin is the node's pivot, at the screen's centre on an overlay canvas.
    ExpectCorners(quads[0], 532, 952, 548, 968);
    // The first quad, 16 wide about x = 540, spans 532 to 548; moved by 20 this one spans 552 to
    // 568.
    ExpectCorners(quads[1], 552, 952, 568, 968);  // on the hand bone, 20 units to the right
    EXPECT_EQ(quads[0].region, Rect(0, 0, 16, 16));
    EXPECT_EQ(quads[0].texture, LoadFigure()->Atlases()[0].atlas->GetTexture());
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
    EXPECT_EQ(quads[0].material, g->GetMaterial().get());
    EXPECT_FALSE(quads[0].premultipliedAlpha);

    // A slot whose colour is keyed tints its quad.
    g->GetAnimationState()->SetAnimation(0, "once", false);
    StepSeconds(0.5f);
    UIDrawList::Build(items);
    quads.clear();
    for (const UIDrawItem& item : items) SkeletonDrawList::AppendGraphic(item, quads);
    ASSERT_EQ(quads.size(), 3u);
    // Half a second into "once" the first slot has lost its green and kept its red.
    EXPECT_NEAR(quads[0].color.g, 0.0f, 1e-3f);
    EXPECT_NEAR(quads[0].color.r, 1.0f, 1e-3f);
}

TEST_F(SkeletonFigureTest, FreezingHoldsThePoseAndStopsTheClock) {
    GameObject* canvas = MakeCanvas();
    SkeletonGraphic* g = MakeGraphic(canvas);
    std::vector<std::string> heard;
    g->GetAnimationState()->AddEventListener(AnimationState::EventHandler(
        [&](const TrackEntry&, const EventData& e) { heard.push_back(e.name); }));
    g->GetAnimationState()->SetAnimation(0, "wave", true);
    StepSeconds(0.5f);
    const float before = g->GetAnimationState()->GetCurrent(0)->TrackTime();
    const float rotation = g->GetSkeleton()->Bones()[1].rotation;
    EXPECT_NEAR(rotation, 45.0f, 1.0f);

    g->SetFreeze(true);
    // Forgets what was heard while running, so that anything found later was raised during the
    // freeze.
    heard.clear();
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(g->GetAnimationState()->GetCurrent(0)->TrackTime(), before);
    EXPECT_FLOAT_EQ(g->GetSkeleton()->Bones()[1].rotation, rotation);
    EXPECT_TRUE(heard.empty());

    g->SetFreeze(false);
    // The clock goes on from where it was held; the 2 s spent frozen are not made up.
    StepSeconds(0.25f);
    EXPECT_NEAR(g->GetAnimationState()->GetCurrent(0)->TrackTime(), before + 0.25f, 1e-3f);
}

// Frames nobody draws pose nothing, yet a figure read only now and then shows what one read
// every frame shows: the same bones, attachments and colours, across queued animations, loops
// and a listener that switches the animation.
TEST_F(SkeletonFigureTest, AFigureReadNowAndThenPosesLikeOneReadEveryFrame) {
    GameObject* canvas = MakeCanvas();
    SkeletonGraphic* everyFrame = MakeGraphic(canvas);
    // It stands 200 units aside, yet its bones must match: their world positions are in the
    // skeleton's space, not the canvas's.
    SkeletonGraphic* seldom = MakeGraphic(canvas, {200, 0});
    int switched = 0;
    for (SkeletonGraphic* g : {everyFrame, seldom}) {
        AnimationState* state = g->GetAnimationState();
        state->AddEventListener(AnimationState::EventHandler(
            [g, &switched](const TrackEntry&, const EventData& e) {
                if (e.name != "over") return;
                // One counter serves both figures.
                ++switched;
                g->GetAnimationState()->SetAnimation(0, "stepped", true);
            }));
        state->SetAnimation(0, "wave", false);
        state->AddAnimation(0, "once", false, 0.0f);
    }
    // Calling this is itself a read of the seldom figure, whose skeleton must catch up on the
    // frames since the last call. It therefore must not run every frame.
    auto expectSame = [&](int frame) {
        const Skeleton& a = *everyFrame->GetSkeleton();
        const Skeleton& b = *seldom->GetSkeleton();
        for (size_t i = 0; i < a.Bones().size(); ++i) {
            EXPECT_FLOAT_EQ(a.Bones()[i].rotation, b.Bones()[i].rotation) << "frame " << frame;
            EXPECT_FLOAT_EQ(a.Bones()[i].worldX, b.Bones()[i].worldX) << "frame " << frame;
            EXPECT_FLOAT_EQ(a.Bones()[i].worldY, b.Bones()[i].worldY) << "frame " << frame;
        }
        for (size_t i = 0; i < a.Slots().size(); ++i) {
            EXPECT_EQ(a.Slots()[i].attachment, b.Slots()[i].attachment) << "frame " << frame;
            EXPECT_FLOAT_EQ(a.Slots()[i].color.g, b.Slots()[i].color.g) << "frame " << frame;
        }
    };
    for (int frame = 1; frame <= 150; ++frame) {
        StepFrames(1);
        (void)everyFrame->GetSkeleton();
        if (frame % 7 == 0) expectSame(frame);
    }
    // The last read in the loop was at frame 147, so this one has three unread frames to catch up
    // on.
    expectSame(150);
    // Both heard the first animation end and the second, and switched each time.
    EXPECT_EQ(switched % 2, 0);
    // Zero is even too, so this makes sure the listener ran at all.
    EXPECT_GE(switched, 2);
}

TEST_F(SkeletonFigureTest, AListenerMayDestroyTheFigureItHears) {
    GameObject* canvas = MakeCanvas();
    SkeletonGraphic* g = MakeGraphic(canvas);
    // Taken beforehand for the listener to destroy. Once it has, g points to a component that is
    // gone and must not be used.
    GameObject* node = &g->GetGameObject();
    int heard = 0;
    g->GetAnimationState()->AddEventListener(
        AnimationState::EventHandler([&](const TrackEntry&, const EventData& e) {
            if (e.name != "over") return;
            ++heard;
            GameObject::DestroyImmediate(node);
        }));
    g->GetAnimationState()->SetAnimation(0, "once", false);
    StepSeconds(1.0f);
    // Nothing more reaches the listener in the rest of the second, though the event was being
    // delivered when its figure went.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(SkeletonFigureTest, ATemplateFigureIsLiveFromWakingAndClonesGetTheirOwnSkeleton) {
    auto tpl = NodeTemplate::Parse(R"({"name": "Monster", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": "Test/Figure",
                        "initialSkinName": "blue", "startingAnimation": "wave",
                        "startingLoop": true, "freeze": false}]})",
                                   "test");
    ASSERT_NE(tpl, nullptr);
    GameObject* canvas = MakeCanvas();
    GameObject* node = tpl->Instantiate(canvas);
    auto* g = node->GetComponent<SkeletonGraphic>();
    ASSERT_NE(g, nullptr);
    // Valid straight from Instantiate, with no call to Initialize and no frame stepped.
    ASSERT_TRUE(g->IsValid());
    EXPECT_EQ(g->GetSkeleton()->GetSkin()->Name(), "blue");
    EXPECT_EQ(g->GetAnimationState()->GetCurrent(0)->AnimationName(), "wave");

    GameObject* copy = GameObject::Instantiate(*node, canvas);
    auto* c = copy->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(c->IsValid());
    // Skeleton and material belong to each figure, so posing or tinting one leaves the other
    // alone; the loaded data asset is shared.
    EXPECT_NE(c->GetSkeleton(), g->GetSkeleton());
    EXPECT_NE(c->GetMaterial(), g->GetMaterial());
    EXPECT_EQ(c->GetSkeletonDataAsset(), g->GetSkeletonDataAsset());
    StepSeconds(0.5f);
    // The clone plays the starting animation by itself, reaching the turn of 45 degrees that
    // "wave" has at 0.5 s.
    EXPECT_NEAR(c->GetSkeleton()->Bones()[1].rotation, 45.0f, 1.0f);
}

TEST_F(SkeletonFigureTest, WorldFiguresDrawBySortingOrderInWorldUnits) {
    // Created in a different order from the one they are drawn in, so the result must come from
    // the sorting order.
    SkeletonAnimation* front = MakeWorldFigure("Front", {100, 0, 0}, 5);
    SkeletonAnimation* back = MakeWorldFigure("Back", {-100, 0, 0}, -1);
    SkeletonAnimation* hidden = MakeWorldFigure("Hidden", {0, 0, 0}, 0);
    hidden->GetGameObject().GetComponent<MeshRenderer>()->SetEnabled(false);

    std::vector<SkeletonDrawItem> quads;
    SkeletonDrawList::BuildWorld(quads);
    // Three quads for each of the two visible figures; the one with its renderer disabled adds
    // none.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[0].figure, back);
    EXPECT_EQ(quads[3].figure, front);
    EXPECT_EQ(quads[3].sortingOrder, 5);
    // Centred on the node's own x = 100 and y = 0, with no screen centre added.
    ExpectCorners(quads[3], 92, -8, 108, 8);
    EXPECT_EQ(quads[3].material, nullptr);

    // A figure turned about the vertical axis is mirrored: its hand is on the other side.
    front->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    SkeletonDrawList::BuildWorld(quads);
    // The hand was at 100 + 20 and is now at 100 - 20 = 80. Mirroring swaps left and right, so the
    // sum of opposite corners, twice the middle, is compared instead of an edge.
    EXPECT_NEAR(quads[4].corners[0].x + quads[4].corners[2].x, 2 * 80.0f, 1e-3f);
}

}  // namespace
