// The card table in a real window under a private X server, driven by mouse events put into
// SDL's queue: two cards are dragged together and compose, a third is dragged onto the sell
// zone and sold, and a package is tapped open. A bounded run at a fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/PlatformTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Time.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/CardWorldTypes.h"
#include "run/cards/GameCard.h"
#include "testing/CardWorldRecorders.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

using namespace platform;
using platform::sdl::SyntheticInput;

// Needs a display, so SetUp may end early. Both FAIL and GTEST_SKIP return from SetUp and keep the
// test body from running, but TearDown still runs and must cope with a platform that was not
// started.
class CardTableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTests();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            // Where the display is required, a missing server is a failure, so that such a machine
            // cannot pass by skipping the test.
            if (XvfbServer::DisplayRequired())
                FAIL() << "Xvfb is required (KELVARO_REQUIRE_DISPLAY=1) but did not start";
            GTEST_SKIP() << "Xvfb is not available";
        }
        RegisterPlatformTypes();
        UIRuntime::Start();
        RegisterCardWorldTypes();
    }
    void TearDown() override {
        // The platform goes first and the display last, the reverse of SetUp, so the display is
        // still there while the platform is being reset.
        ResetPlatformForTests();
        _display.reset();
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

// The script by frame number: 2 spawns the pieces, 20 to 40 drags a onto b, 80 to 100 drags d to
// the sell zone, 130 to 132 taps the package. The results are checked after the loop, from the
// order of the listener's calls.
TEST_F(CardTableWindowTest, TheMouseComposesTwoCardsSellsOneAndTapsAPackageOpen) {
    GameObject* canvasNode = GameObject::CreateUI("CardTable");
    canvasNode->AddComponent<Canvas>();
    CanvasScaler* scaler = canvasNode->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasNode->AddComponent<GraphicRaycaster>();
    GameObject* table = NodeTemplate::Instantiate("Prefab/UI/Battle/CardWorld/CardWorldTable", canvasNode);
    ASSERT_NE(table, nullptr);
    CardWorldManager* manager = table->GetComponent<CardWorldManager>();
    RecordingProvider provider;
    RecordingListener listener;
    // The provider must be set before the first spawn, because without one the manager spawns
    // nothing.
    manager->SetDataProvider(&provider);
    manager->SetCardWorldListener(&listener);
    manager->Init();
    // A hidden sell zone takes no card, so it is shown before the run.
    manager->EnableSellArea(true);

    // A point of the table in design units, as a screen point (the canvas is an overlay, so
    // world units are screen pixels).
    auto world = [table](float x, float y) { return table->GetTransform().TransformPoint({x, y, 0}); };
    auto at = [&world](float x, float y) { return world(x, y).XY(); };
    // Called on every frame and acts on its own range of frames: step 0 presses, 1 to 10 move in
    // tenths of the way, 11 to 19 hold still, 20 releases. With start 20, frame 25 is step 5,
    // halfway. A failed ASSERT in here leaves just the lambda, not the test.
    auto drag = [&](int64_t frame, int64_t start, Vector2 from, Vector2 to) {
        const int64_t step = frame - start;
        if (step == 0) {
            ASSERT_TRUE(SyntheticInput::PushMouseMove(from));
            ASSERT_TRUE(SyntheticInput::PushMouseButton(from, true));
        } else if (step > 0 && step <= 10) {
            const float t = static_cast<float>(step) / 10.0f;
            ASSERT_TRUE(SyntheticInput::PushMouseMove(from + (to - from) * t));
        } else if (step == 20) {
            ASSERT_TRUE(SyntheticInput::PushMouseButton(to, false));
        }
    };

    GameCard* sold = nullptr;
    int64_t soldKey = 0;
    // 180 frames of 1/60 s make 3 seconds of game time, enough for the last step at frame 132 and
    // the opening that follows.
    bool ok = sdl::WindowLoop::Run({"Card table", 180, 1.0f / 60.0f}, [&]() {
        const int64_t frame = Time::FrameCount();
        if (frame == 2) {
            // The canvas has been fitted to the window by now.
            manager->NewCard("a", world(-300, 0), world(-300, 0), false);
            manager->NewCard("b", world(0, 100), world(0, 100), false);
            sold = manager->NewCard("d", world(300, 0), world(300, 0), false);
            // Copied at once, because a sold piece returns to the pool and may carry another card
            // by the time the calls are checked. The keys are handed out from 100 in spawn order:
            // a 100, b 101, d 102, the package 103.
            soldKey = sold->cardViewData.storeKey;
            manager->NewCardPackageWithOffset("p2", {0, 0, 0});
        }
        drag(frame, 20, at(-300, 0), at(30, 100));                              // a onto b
        // Starts 40 frames after the first release, about 0.67 s, while a composition takes about
        // 0.4 s, so ab exists before d is picked up.
        drag(frame, 80, at(300, 0), table->Find("SellArea")->GetTransform().Position().XY());
        if (frame == 130) {
            const Vector2 pack = table->Find("CardSpawn")->GetTransform().Position().XY();
            EXPECT_TRUE(SyntheticInput::PushMouseMove(pack));
            // Released two frames later, about 0.03 s and well under GameCard::ClickTime, so it
            // counts as a tap.
            EXPECT_TRUE(SyntheticInput::PushMouseButton(pack, true));
        } else if (frame == 132) {
            const Vector2 pack = table->Find("CardSpawn")->GetTransform().Position().XY();
            EXPECT_TRUE(SyntheticInput::PushMouseButton(pack, false));
        }
        return true;
    });
    ASSERT_TRUE(ok) << "the window opened";

    // Gives the position of the first equal line or -1, so one comparison of two results tests
    // both presence and order.
    auto index = [&](const std::string& line) {
        auto it = std::find(listener.calls.begin(), listener.calls.end(), line);
        return it == listener.calls.end() ? -1 : static_cast<int>(it - listener.calls.begin());
    };
    const int craft = index("craft a b ab");
    ASSERT_GE(craft, 0) << "a and b composed";
    // The result is announced directly after the composition.
    EXPECT_EQ(listener.calls[static_cast<size_t>(craft) + 1], "new ab");
    EXPECT_GE(index("consume b 101"), 0);
    const int sell = index("sell d " + std::to_string(soldKey));
    // Fatal, because the next line uses this index.
    ASSERT_GT(sell, craft) << "d was sold after the composition";
    EXPECT_EQ(listener.calls[static_cast<size_t>(sell) + 1], "consume d " + std::to_string(soldKey));
    const int open = index("open 1 p2 c 103");
    EXPECT_GT(open, sell) << "the package was tapped open";
    EXPECT_GE(index("new c"), 0);
    // Three cards were spawned; composing makes them two, selling one, and the opened package adds
    // c.
    EXPECT_EQ(manager->AllCardCount, 2) << "ab and c";
    EXPECT_EQ(manager->AllCardPackageCount, 0);
}

}  // namespace
