// A start that fails in a window, under a private X server: the window shows one screen with the
// failing system's name and its error, and stays until a key or closing the window ends the run
// with exit code 1, instead of vanishing at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StartFailureScreen.h"
#include "core/BaseSystem.h"
#include "core/CoreReset.h"
#include "core/StartUpList.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeyCode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/Text.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

using namespace platform;

class UnstartableSystem : public BaseSystem {
public:
    UnstartableSystem() { throw std::runtime_error("the save folder is gone"); }
};

// What the player sees, frame by frame, once the start has failed.
struct Seen {
    int framesShown = 0;
    std::string message;
    int64_t lastFrame = 0;
};

class FailedStartWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            if (XvfbServer::DisplayRequired()) FAIL() << "Xvfb is not available";
            GTEST_SKIP() << "Xvfb is not available";
        }
    }
    void TearDown() override {
        _display.reset();
        ResetCoreForTests();
    }

    // Runs a start that fails in its first group, in a window, for at most 600 frames; after
    // the failure screen has been shown for 30 frames, act() is pushed once.
    static int Run(Seen& seen, const std::function<void()>& act) {
        StartUpList list;
        list.groups = {{SystemEntry::Of<UnstartableSystem>()}};
        FrameDriver::AddHook(FramePhase::AfterUpdate, [&seen, act]() {
            GameObject* screen = Scene::FindRoot(StartFailureScreen::NodeName);
            if (screen == nullptr) return;
            if (Text* text = screen->Find("Message")->GetComponent<Text>())
                seen.message = text->GetText();
            if (++seen.framesShown == 30) act();
            seen.lastFrame = Time::FrameCount();
        });
        CommandLine options;
        options.frames = 600;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-failed-start";
        Log::Capture quiet;
        return RunGame(options, std::move(list));
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

TEST_F(FailedStartWindowTest, TheFailureStaysOnScreenUntilAKeyThenExits1) {
    Seen seen;
    EXPECT_EQ(Run(seen,
                  [] {
                      ASSERT_TRUE(sdl::SyntheticInput::PushKey(KeyCode::Space, true));
                      ASSERT_TRUE(sdl::SyntheticInput::PushKey(KeyCode::Space, false));
                  }),
              1);
    EXPECT_EQ(seen.message,
              StartFailureScreen::MessageOf("UnstartableSystem: the save folder is gone"));
    EXPECT_GE(seen.framesShown, 30) << "shown, not gone at once";
    EXPECT_LT(seen.lastFrame, 100) << "the key ended the run, not the frame count";
}

TEST_F(FailedStartWindowTest, ClosingTheWindowOnTheFailureExits1) {
    Seen seen;
    EXPECT_EQ(Run(seen,
                  [] {
                      ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(
                          sdl::SyntheticInput::WindowEvent::Close));
                  }),
              1);
    EXPECT_NE(seen.message.find("UnstartableSystem"), std::string::npos);
    EXPECT_LT(seen.lastFrame, 100);
}

}  // namespace
