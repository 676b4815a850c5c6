// The outline shape drawn by the software renderer around a card scaled 0.65: a stroke on the
// card's edges, scaled with it, and nothing inside.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;

bool IsYellow(Rgba c) { return c.r > 200 && c.g > 200 && c.b < 60; }
bool IsBlue(Rgba c) { return c.r < 60 && c.g < 60 && c.b > 200; }

class OutlineShapeDrawTest : public UITest {};

TEST_F(OutlineShapeDrawTest, TheFrameOutlinesACardScaledDown) {
    SoftwareFrame frame(400, 400);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    // A 200 x 300 card at the screen's centre, scaled 0.65: 130 x 195 pixels, x 135..265,
    // y 102.5..297.5; the 10-unit stroke is 6.5 pixels wide.
    GameObject* card = MakeNode("Card", canvas, {0, 0}, {200, 300});
    card->GetTransform().SetLocalScale({0.65f, 0.65f, 0.65f});
    MakeStretched("Bg", card)->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    auto* outline = MakeStretched("Frame", card)->AddComponent<OutlineShape>();
    outline->SetColor(Color(1, 1, 0, 1));
    outline->SetWidth(10);
    StepFrames(1);
    frame.Draw();

    EXPECT_TRUE(IsYellow(frame.PixelAt(137, 200))) << "left edge";
    EXPECT_TRUE(IsYellow(frame.PixelAt(262, 200))) << "right edge";
    EXPECT_TRUE(IsYellow(frame.PixelAt(200, 105))) << "bottom edge";
    EXPECT_TRUE(IsYellow(frame.PixelAt(200, 295))) << "top edge";
    EXPECT_TRUE(IsBlue(frame.PixelAt(145, 200))) << "the stroke ends 6.5 pixels in";
    EXPECT_TRUE(IsBlue(frame.PixelAt(200, 200))) << "the card shows inside";
    EXPECT_FALSE(IsYellow(frame.PixelAt(131, 200))) << "nothing outside the card";
    EXPECT_FALSE(IsYellow(frame.PixelAt(200, 300)));

    outline->SetEnabled(false);
    StepFrames(1);
    frame.Draw();
    EXPECT_TRUE(IsBlue(frame.PixelAt(137, 200))) << "hidden, the card's edge is plain";
}

}  // namespace
