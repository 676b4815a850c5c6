// A mask drawn by the software renderer: an image larger than its mask shows only inside the
// mask, and a text straddling the mask's edge is cut there.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

bool IsRed(Rgba c) { return c.r > 180 && c.g < 90 && c.b < 90; }
bool IsBlack(Rgba c) { return c.r < 20 && c.g < 20 && c.b < 20; }

class RectMaskDrawTest : public UITest {};

TEST_F(RectMaskDrawTest, AMaskedImageAndTextShowOnlyInsideTheMask) {
    SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    // The mask spans x 85..185, y 190..290 of the 270 x 480 screen.
    GameObject* mask = MakeNode("Mask", canvas, {0, 0}, {100, 100});
    mask->AddComponent<RectMask2D>();
    Image* image = MakeNode("Red", mask, {0, 0}, {200, 200})->AddComponent<Image>();
    image->SetColor(Color(1, 0, 0, 1));
    // White text centred on the mask's right edge: half of it lies outside.
    Text* text = MakeNode("Text", mask, {50, 0}, {120, 60})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("中中");
    StepFrames(1);
    frame.Draw();

    EXPECT_TRUE(IsRed(frame.PixelAt(86, 191)));
    EXPECT_TRUE(IsRed(frame.PixelAt(100, 285)));
    EXPECT_TRUE(IsBlack(frame.PixelAt(84, 240))) << "left of the mask";
    EXPECT_TRUE(IsBlack(frame.PixelAt(135, 291))) << "above the mask";
    EXPECT_TRUE(IsBlack(frame.PixelAt(135, 188))) << "below the mask";

    int inkInside = 0;
    int inkOutside = 0;
    for (int y = 200; y < 280; ++y) {
        for (int x = 150; x < 185; ++x) inkInside += frame.PixelAt(x, y).g > 180 ? 1 : 0;
        for (int x = 185; x < 240; ++x) inkOutside += IsBlack(frame.PixelAt(x, y)) ? 0 : 1;
    }
    EXPECT_GT(inkInside, 20) << "the text's left half is drawn";
    EXPECT_EQ(inkOutside, 0) << "nothing is drawn right of the mask";

    mask->GetComponent<RectMask2D>()->SetEnabled(false);
    StepFrames(1);
    frame.Draw();
    EXPECT_TRUE(IsRed(frame.PixelAt(60, 240))) << "unmasked, the whole image shows";
}

}  // namespace
