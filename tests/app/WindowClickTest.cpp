// The game in a real window under a private X server: a bounded run at a fixed step, a mouse
// click put into SDL's event queue half a second into the game, and the button of a test panel
// that hears it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/CoreReset.h"
#include "core/StartUpList.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/GraphicRaycaster.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/sdl/SyntheticInput.h"
#include "testing/XvfbServer.h"

namespace {

using namespace platform;

// Sets an environment variable for the test's life.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

struct ClickRun {
    int clicks = 0;
    double clickedAt = -1.0;
    double pressedAt = -1.0;
    double releasedAt = -1.0;
    int designWidth = 0;
};

// The test panel: a 1080 x 1920 design canvas with one button in its middle.
void BuildPanel(ClickRun& run) {
    GameObject* canvasNode = GameObject::CreateUI("TestPanel");
    canvasNode->AddComponent<Canvas>();
    CanvasScaler* scaler = canvasNode->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasNode->AddComponent<GraphicRaycaster>();
    GameObject* buttonNode = GameObject::CreateUI("Button", canvasNode);
    buttonNode->GetRectTransform()->SetSizeDelta({400, 160});
    buttonNode->AddComponent<Image>();
    buttonNode->AddComponent<Button>()->OnClick().AddListener([&run]() {
        ++run.clicks;
        run.clickedAt = Time::GameTime();
    });
}

class WindowClickTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(WindowClickTest, AMouseClickThroughSdlReachesTheButtonOfATestPanel) {
    XvfbServer xvfb;
    if (!xvfb.Ok()) GTEST_SKIP() << "Xvfb is not available";
    ScopedEnv display("DISPLAY", xvfb.Display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Drawing in software, straight into the window, keeps the run independent of the
    // machine's GL drivers.
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
    ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");

    ClickRun run;
    StartUpList list;
    list.enterInitScene = [&run]() -> Task<> {
        BuildPanel(run);
        co_return;
    };
    // After each frame's update: press in the button's middle once half a second of game time
    // has passed, release 0.1 s later.
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&run]() {
        const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
        const double now = Time::GameTime();
        run.designWidth = static_cast<int>(static_cast<float>(Screen::Width()) /
                                           static_cast<float>(Screen::Height()) * 1920.0f);
        if (run.pressedAt < 0.0 && now >= 0.5) {
            ASSERT_TRUE(sdl::SyntheticInput::PushMouseMove(middle));
            ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(middle, true));
            run.pressedAt = now;
        } else if (run.pressedAt >= 0.0 && run.releasedAt < 0.0 && now >= run.pressedAt + 0.1) {
            ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(middle, false));
            run.releasedAt = now;
        }
    });

    CommandLine options;
    options.frames = 60;
    options.dt = 1.0f / 60.0f;
    options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-window-click";
    Log::Capture log;
    EXPECT_EQ(RunGame(options, std::move(list)), 0);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "window: drawing with the software renderer"));
    EXPECT_EQ(run.designWidth, 1080) << "the screen is the 9:16 letterbox";
    ASSERT_GE(run.releasedAt, 0.0);
    EXPECT_LE(run.releasedAt - run.pressedAt, 0.25);
    EXPECT_EQ(run.clicks, 1);
    // The release is read before the next frame steps, so the handler runs at the game time of
    // the frame that sent it.
    EXPECT_DOUBLE_EQ(run.clickedAt, run.releasedAt);
}

}  // namespace
