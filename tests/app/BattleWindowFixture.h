// The battle screen's window tests' shared driver: the real game from its start-up in a window
// under a private X server, a scripted player whose steps wait for what it sees and then press,
// release or type through SDL's own event queue at the nodes' centres, and the prologue and the
// battle tutorial as step lists. Each suite derives its own test class from it.
#pragma once

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/CommandLine.h"
#include "app/Game.h"
#include "battle/BattleReset.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/ConfigReset.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataReset.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "screens/battle/UIRoleItem.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

// One step of a scripted player: wait until ready holds, then act (press, release or type).
struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

class BattleWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStores();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            if (XvfbServer::DisplayRequired())
                FAIL() << "Xvfb is not available";
            GTEST_SKIP() << "Xvfb is not available";
        }
    }
    void TearDown() override {
        _display.reset();
        ResetStores();
    }
    // The data folder is emptied for each run, and so are the stores the last run filled in
    // memory: a second run in one process starts as a fresh player too.
    static void ResetStores() {
        ResetCoreForTests();
        ResetDataForTests();
        ResetBattleForTests();
        ResetConfigForTests();
    }

    static CommandLine Options(int64_t frames) {
        CommandLine options;
        options.frames = frames;
        // A coarse step: the prologue types for 12 s of game time.
        options.dt = 1.0f / 20.0f;
        // A data folder of the suite's own, emptied for each run.
        options.dataDir = std::filesystem::path(::testing::TempDir()) /
                          (std::string("kelvaro-") +
                           ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        std::filesystem::remove_all(*options.dataDir);
        return options;
    }

    static GameObject* Node(UIPanelType type, const std::string& path) {
        if (Global::UI == nullptr)
            return nullptr;
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr)
            return nullptr;
        return panel->GetGameObject()->Find(path);
    }
    static bool Shown(UIPanelType type, const std::string& path) {
        GameObject* go = Node(type, path);
        return go != nullptr && go->ActiveInHierarchy() && Global::UI->IsShowing(type);
    }
    static Vector2 Centre(UIPanelType type, const std::string& path) {
        auto corners = Node(type, path)->GetRectTransform()->WorldCorners();
        Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }

    // A click is a press and, two frames later, a release at the node's centre; then a pause
    // of half a second so the next click passes the buttons' guard.
    static void AddClick(std::vector<Step>& steps, UIPanelType type, std::string path,
                         std::function<bool()> ready = nullptr) {
        auto shown = [type, path] { return Shown(type, path); };
        steps.push_back({ready ? ready : shown, [type, path] {
                             ASSERT_TRUE(
                                 sdl::SyntheticInput::PushMouseButton(Centre(type, path), true));
                         }});
        steps.push_back({nullptr, [type, path] {
                             ASSERT_TRUE(
                                 sdl::SyntheticInput::PushMouseButton(Centre(type, path), false));
                         }});
        for (int i = 0; i < 12; ++i)
            steps.push_back({nullptr, [] {}});
    }

    // Runs the steps, one per frame once each is ready.
    // The run director's coin flips pace the run, as before a model shipped: these runs are
    // scripted fight by fight, and the shipped model's elite fights and packages reorder them.
    static void PaceByRandomRule() {
        FrameDriver::AddHook(FramePhase::AfterUpdate, [] {
            CardAgentBrain* brain = CardAgentBrain::GetInst();
            if (brain != nullptr && brain->DecidesByModel())
                brain->SetAgentModel(nullptr);
        });
    }
    static void Drive(std::vector<Step> steps, size_t* done) {
        auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
        FrameDriver::AddHook(FramePhase::AfterUpdate, [shared, done] {
            if (*done >= shared->size())
                return;
            Step& step = (*shared)[*done];
            if (step.ready && !step.ready())
                return;
            step.act();
            ++*done;
        });
    }

    // Plays the steps in a game of at most `frames` frames, after any hooks the test added;
    // true when the game exited 0 and the player took every step.
    static bool PlaySteps(std::vector<Step> steps, int64_t frames) {
        const size_t total = steps.size();
        size_t done = 0;
        Drive(std::move(steps), &done);
        EXPECT_EQ(RunGame(Options(frames)), 0);
        EXPECT_EQ(done, total) << "the player got stuck at step " << done;
        return done == total;
    }

    // The prologue of a fresh player, both names typed, and off to the battle.
    static void AddPrologue(std::vector<Step>& steps) {
        const UIPanelType D = UIPanelType::Dialogue;
        AddClick(steps, D, "Select/Button1");
        AddClick(steps, D, "Select/Button2");
        AddClick(steps, D, "ContinueBtn");
        AddClick(steps, D, "ChangeName/InputPlayer", [D] { return Shown(D, "ChangeName"); });
        steps.push_back({nullptr, [] { ASSERT_TRUE(sdl::SyntheticInput::PushText("阿青")); }});
        AddClick(steps, D, "ChangeName/InputFamily");
        steps.push_back({nullptr, [] { ASSERT_TRUE(sdl::SyntheticInput::PushText("林")); }});
        AddClick(steps, D, "ContinueBtn");
    }
    // The battle tutorial's two steps, each a tap anywhere (here on "PlayerView/InfoRect").
    static void AddTutorial(std::vector<Step>& steps) {
        for (int i = 0; i < 2; ++i) {
            AddClick(steps, UIPanelType::Battle, "PlayerView/InfoRect", [] {
                TutorialPlayer* player = TutorialPlayer::Current();
                return Global::UI != nullptr && Global::UI->IsShowing(UIPanelType::Battle) &&
                       player != nullptr && player->IsPlaying();
            });
        }
    }
    // The lesson on the first card dealt, a second into the run (or, given its stage, the
    // lesson on the first card package): a tap where it points.
    static void AddCardLesson(std::vector<Step>& steps,
                              std::string stage = "newbie_find_card") {
        auto pointing = [stage] {
            TutorialPlayer* player = TutorialPlayer::Current();
            return player != nullptr && player->IsPlaying() &&
                   player->PlayingStage()->Name() == stage &&
                   player->FocusRect().width > 0.0f;
        };
        auto at = [] { return TutorialPlayer::Current()->FocusRect().Center(); };
        steps.push_back(
            {pointing, [at] { ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(at(), true)); }});
        steps.push_back(
            {nullptr, [at] { ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(at(), false)); }});
        for (int i = 0; i < 12; ++i)
            steps.push_back({nullptr, [] {}});
    }
    static UIBattlePanel* Battle() {
        return Global::UI == nullptr
                   ? nullptr
                   : dynamic_cast<UIBattlePanel*>(Global::UI->GetPanel(UIPanelType::Battle));
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

}  // namespace
