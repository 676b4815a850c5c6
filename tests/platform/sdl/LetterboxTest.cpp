// The 9:16 viewport inside windows of every shape, and the mapping of window points to the
// game's screen and back (high-DPI windows have more pixels than points).
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Letterbox.h"

namespace {

using platform::Vector2;
using platform::sdl::Letterbox;

struct BoxCase {
    const char* name;
    int windowW, windowH, drawableW, drawableH;
    int x, y, w, h;
};

class LetterboxSizes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxSizes, ExactNineBySixteenCentredInTheDrawable) {
    const BoxCase& c = GetParam();
    Letterbox box(c.windowW, c.windowH, c.drawableW, c.drawableH);
    EXPECT_EQ(box.ViewportX(), c.x);
    EXPECT_EQ(box.ViewportY(), c.y);
    EXPECT_EQ(box.ViewportWidth(), c.w);
    EXPECT_EQ(box.ViewportHeight(), c.h);
    // The design width that follows the aspect stays 1080 for a design height of 1920.
    EXPECT_EQ(static_cast<int>(static_cast<float>(c.w) / static_cast<float>(c.h) * 1920.0f), 1080);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxSizes,
    ::testing::Values(BoxCase{"exact", 540, 960, 540, 960, 0, 0, 540, 960},
                      BoxCase{"wide", 1000, 600, 1000, 600, 333, 4, 333, 592},
                      BoxCase{"tall", 400, 1000, 400, 1000, 2, 148, 396, 704},
                      BoxCase{"odd", 517, 919, 517, 919, 2, 3, 513, 912},
                      BoxCase{"high_dpi", 540, 960, 1080, 1920, 0, 0, 1080, 1920},
                      // Smaller than one block: still one block, centred, spilling over.
                      BoxCase{"tiny", 3, 3, 3, 3, -3, -6, 9, 16},
                      BoxCase{"zero", 0, 0, 0, 0, -4, -7, 9, 16}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Letterbox, WindowPointsMapToTheScreenWithItsOriginBottomLeft) {
    // 500 x 500 points drawn at twice as many pixels: a 558 x 992 viewport at (221, 4).
    Letterbox box(500, 500, 1000, 1000);
    ASSERT_EQ(box.ViewportWidth(), 558);
    ASSERT_EQ(box.ViewportX(), 221);
    ASSERT_EQ(box.ViewportY(), 4);

    Vector2 topLeft = box.WindowToScreen({221.0f / 2, 4.0f / 2});
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 992.0f);
    Vector2 bottomRight = box.WindowToScreen({(221.0f + 558) / 2, (4.0f + 992) / 2});
    EXPECT_FLOAT_EQ(bottomRight.x, 558.0f);
    EXPECT_FLOAT_EQ(bottomRight.y, 0.0f);

    // The bars are outside the screen.
    EXPECT_FALSE(box.ContainsScreenPoint(box.WindowToScreen({10, 250})));
    EXPECT_TRUE(box.ContainsScreenPoint(box.WindowToScreen({250, 250})));

    Vector2 back = box.ScreenToWindow(box.WindowToScreen({300, 123}));
    EXPECT_FLOAT_EQ(back.x, 300.0f);
    EXPECT_FLOAT_EQ(back.y, 123.0f);
}

}  // namespace
