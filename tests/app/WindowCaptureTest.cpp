// The window loop as the scripted player runs it, on a private X server: one frame in K drawn,
// a frame a capture wants drawn whatever K says, the picture read back from the window into
// PNG with the shown nodes' rectangles, and --capture-until's end of the loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/autoplay/WindowCapture.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/ui/Image.h"
#include "testing/CapturedFrame.h"
#include "testing/UIFixture.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

using platform::sdl::WindowLoop;
using platform::sdl::WindowLoopSettings;
using Moment = AutoplayDriver::Moment;

class WindowCaptureTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            if (XvfbServer::DisplayRequired())
                FAIL() << "Xvfb is required (KELVARO_REQUIRE_DISPLAY=1) but did not start";
            GTEST_SKIP() << "Xvfb is not available";
        }
        // A red square in the middle of the screen.
        platform::GameObject* canvas = MakeCanvas("Screen");
        MakeNode("Box", canvas, {0, 0}, {100, 100})
            ->AddComponent<platform::Image>()
            ->SetColor(platform::Color(1, 0, 0, 1));
        _dir = std::filesystem::temp_directory_path() / "window-captures";
        std::filesystem::remove_all(_dir);
    }
    void TearDown() override {
        UITest::TearDown();
        _display.reset();
    }

    std::filesystem::path _dir;

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

TEST_F(WindowCaptureTest, OneFrameInKIsDrawnAndAWantedFrameIsCapturedWithItsNodes) {
    WindowCapture capture(_dir, std::nullopt);
    WindowLoopSettings settings;
    settings.frames = 30;
    settings.presentEvery = 10;
    settings.drawWanted = [&] { return capture.DrawWanted(); };
    std::vector<int64_t> drawn;
    settings.afterDraw = [&] {
        drawn.push_back(platform::Time::FrameCount());
        capture.AfterDraw();
    };
    ASSERT_TRUE(WindowLoop::Run(settings, [&] {
        if (platform::Time::FrameCount() == 14)
            capture.OnMoment(Moment::Title);
        return true;
    }));
    // Frames count from 1: the loop's frames 0, 10 and 20, and the one the capture wanted.
    EXPECT_EQ(drawn, (std::vector<int64_t>{1, 11, 14, 21}));
    EXPECT_TRUE(capture.Written(Moment::Title));
    EXPECT_FALSE(std::filesystem::exists(_dir / "fight.png"));

    CapturedFrame title(_dir, "title");
    ASSERT_TRUE(title.Loaded());
    EXPECT_EQ(title.Width(), platform::Screen::Width());
    EXPECT_EQ(title.Height(), platform::Screen::Height());
    const auto box = title.Box("Box");
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->x0, title.Width() / 2 - 50, 1);
    EXPECT_NEAR(box->y0, title.Height() / 2 - 50, 1);
    EXPECT_NEAR(box->x1 - box->x0, 100, 1);
    EXPECT_TRUE(title.Box("Screen/Box").has_value()) << "paths run from the top of the scene";
    EXPECT_DOUBLE_EQ(title.Share(*box, {255, 0, 0}, 2), 1.0);
    // Outside the square the screen is clear.
    EXPECT_TRUE(CapturedFrame::Near(title.PixelAt(box->x0 - 5, box->y0 - 5), {0, 0, 0}, 2));
}

TEST_F(WindowCaptureTest, CapturingUntilTheFightEndsTheUnboundedLoopOnceItsPictureIsWritten) {
    WindowCapture capture(_dir, std::string("fight"));
    WindowLoopSettings settings;
    settings.fixedStep = true;
    settings.dt = 1.0f / 30.0f;
    settings.presentEvery = 10;
    settings.drawWanted = [&] { return capture.DrawWanted(); };
    settings.afterDraw = [&] { capture.AfterDraw(); };
    int64_t frames = 0;
    bool steadyStep = true;
    ASSERT_TRUE(WindowLoop::Run(settings, [&] {
        ++frames;
        steadyStep = steadyStep && platform::Time::UnscaledDeltaTime() == settings.dt;
        if (frames == 3)
            capture.OnMoment(Moment::Title);
        if (frames == 7)
            capture.OnMoment(Moment::FirstFightFive);
        // A safety net only: the capture ends the loop long before.
        return frames < 500;
    }));
    EXPECT_EQ(frames, 7);
    EXPECT_TRUE(steadyStep) << "a scripted run steps the fixed dt";
    EXPECT_TRUE(CapturedFrame(_dir, "title").Loaded());
    EXPECT_TRUE(CapturedFrame(_dir, "fight").Loaded());
}

}  // namespace
