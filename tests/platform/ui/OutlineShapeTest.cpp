// The outline shape without a display: its state, and its place in the UI draw list.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/UIDrawList.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class OutlineShapeTest : public UITest {};

TEST_F(OutlineShapeTest, ItsStateIsReadableAndItIsDrawnInSiblingOrderWithItsNode) {
    GameObject* canvas = MakeCanvas();
    // The card has no graphic of its own, so it adds no entry to the draw list; the three items
    // come from Bg, Frame and Icon.
    GameObject* card = MakeNode("Card", canvas, {100, 0}, {200, 300});
    card->GetTransform().SetLocalScale({0.65f, 0.65f, 0.65f});
    Image* bg = MakeStretched("Bg", card)->AddComponent<Image>();
    auto* frame = MakeStretched("Frame", card)->AddComponent<OutlineShape>();
    Image* icon = MakeNode("Icon", card, {0, 0}, {50, 50})->AddComponent<Image>();
    frame->SetColor(Color(1, 0.8f, 0, 1));
    frame->SetWidth(6);
    StepFrames(1);

    EXPECT_EQ(frame->GetColor(), Color(1, 0.8f, 0, 1));
    EXPECT_FLOAT_EQ(frame->Width(), 6);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(frame->RaycastTarget()) << "the frame never takes the card's presses";

    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    // ASSERT stops the test on a wrong count, since the lines below index up to items[2].
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, bg);
    EXPECT_EQ(items[1].graphic, frame);
    EXPECT_EQ(items[2].graphic, icon);
    EXPECT_FLOAT_EQ(items[1].worldScale.x, 0.65f);
    // Corners 0 and 2 differ in x by the frame's full width; stretched over the 200 wide card at
    // scale 0.65, that is 130.
    EXPECT_FLOAT_EQ(items[1].screenCorners[2].x - items[1].screenCorners[0].x, 200 * 0.65f);

    frame->SetEnabled(false);
    EXPECT_FALSE(frame->IsShown());
    // Build refills the same vector: two items rather than 3 + 2 = 5 show that the earlier content
    // is dropped first.
    UIDrawList::Build(items);
    EXPECT_EQ(items.size(), 2u) << "a hidden frame is not drawn";
    // A negative width is clamped, so -3 reads back as 0, and the setter works on a disabled shape
    // too.
    frame->SetWidth(-3);
    EXPECT_FLOAT_EQ(frame->Width(), 0);
}

TEST_F(OutlineShapeTest, TemplatesSetColourAndWidth) {
    auto t = NodeTemplate::Parse(R"({"name": "F", "rect": {"sizeDelta": [10, 10]},
        "components": [{"type": "OutlineShape", "color": "#FF0000", "width": 3}]})",
                                 "frame");
    GameObject* node = t->Instantiate();
    auto* frame = node->GetComponent<OutlineShape>();
    ASSERT_NE(frame, nullptr);
    // Six hex digits carry no alpha, so it comes out as 1.
    EXPECT_EQ(frame->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(frame->Width(), 3);
}

}  // namespace
