// The real start-up's first screen, drawn with the software renderer: the title panel's
// backdrop fills the screen, so the frame is not blank.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/Game.h"
#include "app/StartUp.h"
#include "config/ConfigReset.h"
#include "core/Global.h"
#include "platform/scene/FrameDriver.h"
#include "platform/sdl/SoftwareFrame.h"
#include "ui/UIPanelType.h"
#include "ui/UIReset.h"
#include "ui/UISystem.h"

namespace {

class FirstScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUIForTests();
        ResetConfigForTests();
    }
    void TearDown() override {
        ResetUIForTests();
        ResetConfigForTests();
    }
};

TEST_F(FirstScreenTest, TheTitleBackdropIsDrawnOnTheFirstScreen) {
    platform::sdl::SoftwareFrame frame(1080, 1920);
    ASSERT_TRUE(frame.IsOpen());
    BuildFirstScene(MakeStartUpList());
    for (int i = 0; i < 5; ++i) platform::FrameDriver::Step(1.0f / 60.0f);
    ASSERT_NE(Global::UI, nullptr);
    ASSERT_NE(Global::UI->GetPanel(UIPanelType::MainBg), nullptr);
    frame.Draw();

    // A blank frame is one colour (transparent or black) everywhere.
    std::set<std::tuple<int, int, int>> colours;
    int opaque = 0;
    for (int y = 40; y < 1920; y += 160) {
        for (int x = 40; x < 1080; x += 160) {
            platform::sdl::Rgba p = frame.PixelAt(x, y);
            colours.insert({p.r, p.g, p.b});
            if (p.a == 255 && (p.r | p.g | p.b) != 0) ++opaque;
        }
    }
    EXPECT_GT(colours.size(), 1u);
    EXPECT_GT(opaque, 60);  // nearly every sample shows the backdrop
}

}  // namespace
