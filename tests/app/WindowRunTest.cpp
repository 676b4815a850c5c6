// The game in a real window under a private X server, a bounded run at a fixed step: a mouse
// click put into SDL's event queue half a second into the game reaches the button of a test
// panel; minimising, focus changes and closing reach the game as its application notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/CoreReset.h"
#include "core/Observable.h"
#include "core/StartUpList.h"
#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeyCode.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

using namespace platform;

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

// The application notifications as a scene behaviour hears them.
class Notifications : public Behaviour {
public:
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }

protected:
    void OnApplicationPause(bool paused) override {
        Heard().push_back(paused ? "pause" : "resume");
    }
    void OnApplicationFocus(bool focused) override {
        Heard().push_back(focused ? "focus" : "blur");
    }
    void OnApplicationQuit() override { Heard().push_back("quit"); }
};

// Each test runs the game in a window on its own Xvfb, drawing in software straight into the
// window so that the run does not depend on the machine's GL drivers.
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        Notifications::Heard().clear();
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

public:
    static CommandLine Bounded(int64_t frames) {
        CommandLine options;
        options.frames = frames;
        options.dt = 1.0f / 60.0f;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-window-run";
        return options;
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

// Presses in the button's middle once half a second of game time has passed and releases
// 0.1 s later, with the mouse or a finger; the run is 60 frames.
void ClickAfterHalfASecond(ClickRun& run, bool finger) {
    StartUpList list;
    list.enterInitScene = [&run]() -> Task<> {
        BuildPanel(run);
        co_return;
    };
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&run, finger]() {
        const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
        const double now = Time::GameTime();
        run.designWidth = static_cast<int>(static_cast<float>(Screen::Width()) /
                                           static_cast<float>(Screen::Height()) * 1920.0f);
        auto push = [&](bool down) {
            return finger ? sdl::SyntheticInput::PushFinger(middle, down)
                          : sdl::SyntheticInput::PushMouseButton(middle, down);
        };
        if (run.pressedAt < 0.0 && now >= 0.5) {
            if (!finger) {
                ASSERT_TRUE(sdl::SyntheticInput::PushMouseMove(middle));
            }
            ASSERT_TRUE(push(true));
            run.pressedAt = now;
        } else if (run.pressedAt >= 0.0 && run.releasedAt < 0.0 && now >= run.pressedAt + 0.1) {
            ASSERT_TRUE(push(false));
            run.releasedAt = now;
        }
    });
    Log::Capture log;
    EXPECT_EQ(RunGame(WindowRunTest::Bounded(60), std::move(list)), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "window: drawing with the software renderer"));
}

void ExpectOneClickAtTheRelease(const ClickRun& run) {
    EXPECT_EQ(run.designWidth, 1080) << "the screen is the 9:16 letterbox";
    ASSERT_GE(run.releasedAt, 0.0);
    EXPECT_LE(run.releasedAt - run.pressedAt, 0.25);
    EXPECT_EQ(run.clicks, 1);
    // The release is read before the next frame steps, so the handler runs at the game time of
    // the frame that sent it.
    EXPECT_DOUBLE_EQ(run.clickedAt, run.releasedAt);
}

TEST_F(WindowRunTest, AMouseClickThroughSdlReachesTheButtonOfATestPanel) {
    ClickRun run;
    ClickAfterHalfASecond(run, false);
    ExpectOneClickAtTheRelease(run);
}

TEST_F(WindowRunTest, AFingerTapReachesTheButtonAsOneClick) {
    ClickRun run;
    ClickAfterHalfASecond(run, true);
    ExpectOneClickAtTheRelease(run);
}

// A field focused by a click takes committed text (as an input method sends it) and editing
// keys; key presses reach the game's key reads for one frame.
TEST_F(WindowRunTest, TextAndKeysReachTheFocusedFieldAndTheKeyReads) {
    InputField* field = nullptr;
    std::vector<std::string> changes;
    StartUpList list;
    list.enterInitScene = [&]() -> Task<> {
        GameObject* canvasNode = GameObject::CreateUI("TestPanel");
        canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<GraphicRaycaster>();
        GameObject* fieldNode = GameObject::CreateUI("Field", canvasNode);
        fieldNode->GetRectTransform()->SetSizeDelta({300, 80});
        fieldNode->AddComponent<Image>();
        field = fieldNode->AddComponent<InputField>();
        field->OnValueChanged().AddListener(
            [&changes](std::string text) { changes.push_back(std::move(text)); });
        co_return;
    };
    std::vector<int64_t> keyDownFrames;
    std::vector<int64_t> keyHeldFrames;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&]() {
        using sdl::SyntheticInput;
        const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
        const int64_t frame = Time::FrameCount();
        if (Observable::GetKeyDown(KeyCode::A))
            keyDownFrames.push_back(frame);
        if (Observable::GetKey(KeyCode::A))
            keyHeldFrames.push_back(frame);
        switch (frame) {
            case 10:
                ASSERT_TRUE(SyntheticInput::PushMouseButton(middle, true));
                break;
            case 11:
                ASSERT_TRUE(SyntheticInput::PushMouseButton(middle, false));
                break;
            case 15:
                ASSERT_TRUE(SyntheticInput::PushText("你好"));
                break;
            case 16:
                ASSERT_TRUE(SyntheticInput::PushKey(KeyCode::Backspace, true));
                ASSERT_TRUE(SyntheticInput::PushKey(KeyCode::Backspace, false));
                break;
            case 20:
                ASSERT_TRUE(SyntheticInput::PushKey(KeyCode::A, true));
                break;
            case 22:
                ASSERT_TRUE(SyntheticInput::PushKey(KeyCode::A, false));
                break;
            default:
                break;
        }
    });
    EXPECT_EQ(RunGame(Bounded(30), std::move(list)), 0);

    EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你"}));
    EXPECT_EQ(keyDownFrames, (std::vector<int64_t>{21}));
    EXPECT_EQ(keyHeldFrames, (std::vector<int64_t>{21, 22}));
}

TEST_F(WindowRunTest, MinimisingPausesFocusIsReportedAndClosingQuits) {
    StartUpList list;
    list.enterInitScene = []() -> Task<> {
        GameObject::Create("Listener")->AddComponent<Notifications>();
        co_return;
    };
    int64_t lastFrame = 0;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&lastFrame]() {
        using E = sdl::SyntheticInput::WindowEvent;
        lastFrame = Time::FrameCount();
        if (lastFrame == 10) {
            // Restored at once: a minimised window stops the frames until then.
            ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(E::Minimised));
            ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(E::Restored));
        } else if (lastFrame == 20) {
            ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(E::FocusLost));
            ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(E::FocusGained));
        } else if (lastFrame == 30) {
            ASSERT_TRUE(sdl::SyntheticInput::PushWindowEvent(E::Close));
        }
    });

    EXPECT_EQ(RunGame(Bounded(600), std::move(list)), 0);

    EXPECT_EQ(lastFrame, 30) << "closing ends the run before the next frame";
    // The window manager may report focus changes of its own; ours come in order among them.
    std::vector<std::string> pauses;
    std::vector<std::string> focus;
    for (const std::string& n : Notifications::Heard()) {
        if (n == "pause" || n == "resume" || n == "quit")
            pauses.push_back(n);
        if (n == "focus" || n == "blur")
            focus.push_back(n);
    }
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause", "resume", "quit"}));
    ASSERT_GE(focus.size(), 2u);
    EXPECT_EQ(focus.back(), "focus");
    EXPECT_EQ(focus[focus.size() - 2], "blur");
}

}  // namespace
