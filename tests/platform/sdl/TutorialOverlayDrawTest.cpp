// The tutorial overlay drawn by the software renderer: the screen dimmed around a card, the card
// itself left clear inside its frame, and the step's text in the font below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/TutorialPlayer.h"
#include "testing/TempAssets.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;

bool IsWhite(Rgba c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}
bool IsDimmed(Rgba c) {
    return c.r > 40 && c.r < 110 && c.g == c.r && c.b == c.r;
}
bool IsGold(Rgba c) {
    return c.r > 200 && c.g > 150 && c.b < 90;
}

class TutorialOverlayDrawTest : public UITest {};

TEST_F(TutorialOverlayDrawTest, TheScreenIsDimmedExceptTheFramedCard) {
    TempAssets assets;
    assets.Write("Tutorial/find_card.json",
                 R"({"objects": [{"name": "Card", "text": "拖动卡牌"}]})");
    SoftwareFrame frame(540, 960);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    MakeStretched("Backdrop", canvas)->AddComponent<Image>()->SetColor(Color::White());
    // A 100 x 100 card in the middle: x 220..320, y 430..530.
    GameObject* card = MakeNode("Card", canvas, {0, 0}, {100, 100});
    card->AddComponent<Image>()->SetColor(Color::White());
    TutorialPlayer* player = TutorialPlayer::Create();
    player->GetStage("find_card")->GetObject("Card")->SetFocusTarget(card);
    ASSERT_TRUE(player->Play("find_card"));
    StepFrames(1);
    frame.Draw();

    // The overlay is laid out for 1920 units of height: on 960 pixels the 12 units of padding
    // are 6 pixels (the hole is x 214..326, y 424..536) and the 6-unit frame 3 pixels.
    EXPECT_TRUE(IsWhite(frame.PixelAt(270, 480))) << "the card shows undimmed";
    EXPECT_TRUE(IsWhite(frame.PixelAt(221, 480))) << "its edge too";
    EXPECT_TRUE(IsWhite(frame.PixelAt(218, 480))) << "and the padding";
    EXPECT_TRUE(IsGold(frame.PixelAt(215, 480))) << "the frame, left";
    EXPECT_TRUE(IsGold(frame.PixelAt(270, 534))) << "the frame, top";
    for (auto [x, y] : {std::pair{50, 50}, std::pair{500, 900}, std::pair{270, 700},
                        std::pair{100, 480}, std::pair{450, 480}, std::pair{212, 424},
                        std::pair{270, 423}, std::pair{270, 536}, std::pair{326, 480}}) {
        EXPECT_TRUE(IsDimmed(frame.PixelAt(x, y))) << x << ", " << y;
    }
    // The text sits below the hole, white glyphs on the dim.
    int glyphPixels = 0;
    for (int y = 292; y < 424; ++y) {
        for (int x = 100; x < 440; ++x) {
            if (IsWhite(frame.PixelAt(x, y)))
                ++glyphPixels;
        }
    }
    EXPECT_GT(glyphPixels, 30);
    if (HasFailure()) {
        const auto shot = std::filesystem::temp_directory_path() / "tutorial-overlay.png";
        frame.SavePng(shot);
        ADD_FAILURE() << "the frame drawn: " << shot;
    }
}

}  // namespace
