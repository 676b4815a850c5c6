// The battle screen in a real window under a private X server, the real game from its start-up:
// a fresh player goes through the prologue, taps through the battle tutorial and the first fight
// starts; a hero who cannot survive loses the first fight within seconds, and the settlement's
// button leads to the main menu with one more generation in the family line. Clicks go through
// SDL's own event queue at the nodes' centres.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/GenealogyInterface.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleSystem.h"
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

class BattleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            if (XvfbServer::DisplayRequired())
                FAIL() << "Xvfb is not available";
            GTEST_SKIP() << "Xvfb is not available";
        }
    }
    void TearDown() override {
        _display.reset();
        ResetCoreForTests();
    }

    static CommandLine Options(int64_t frames) {
        CommandLine options;
        options.frames = frames;
        // A coarse step: the prologue types for 12 s of game time.
        options.dt = 1.0f / 20.0f;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-battle-window";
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
    static UIBattlePanel* Battle() {
        return Global::UI == nullptr
                   ? nullptr
                   : dynamic_cast<UIBattlePanel*>(Global::UI->GetPanel(UIPanelType::Battle));
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

TEST_F(BattleWindowTest, AFreshRunIsTappedThroughTheTutorialAndItsFirstFightStarts) {
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    const size_t total = steps.size();
    size_t done = 0;
    bool fought = false;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || fought)
            return;
        UIBattlePanel* panel = Battle();
        // The clock runs and, 2 s in, the hero's figure swings.
        fought = panel != nullptr && panel->BattleTimer() > 0 &&
                 panel->Cell(CampType::Player, 2) != nullptr &&
                 panel->Cell(CampType::Player, 2)->RoleItem() != nullptr &&
                 panel->Cell(CampType::Player, 2)->RoleItem()->AttackTimer() > 0;
    });
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(1400)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(fought);
}

TEST_F(BattleWindowTest, AHeroWhoLosesTheFirstFightIsSettledAndTheMainMenuFollows) {
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    size_t generations = 0;
    // The hero is left with 1 HP once the fight runs: the monsters finish it in seconds.
    steps.push_back({[] {
                         UIBattlePanel* p = Battle();
                         return p != nullptr && p->BattleTimer() > 0;
                     },
                     [] {
                         IUnit* hero = Global::BattleSys->Player();
                         ASSERT_NE(hero, nullptr);
                         Global::BattleSys->OnPlayerHurt(
                             static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP)) - 1);
                     }});
    steps.push_back({[] { return Shown(UIPanelType::Settlement, "Button"); },
                     [&generations] {
                         auto items = GenealogyInterface::Items();
                         generations = items ? items->size() : 0;
                     }});
    for (int i = 0; i < 12; ++i)
        steps.push_back({nullptr, [] {}});
    AddClick(steps, UIPanelType::Settlement, "Button");
    const size_t total = steps.size();
    size_t done = 0;
    bool menu = false;
    size_t after = 0;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || menu || Global::UI == nullptr)
            return;
        menu = Global::UI->IsShowing(UIPanelType::Main);
        auto items = GenealogyInterface::Items();
        after = items ? items->size() : 0;
    });
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(3000)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(menu);
    EXPECT_EQ(after, generations + 1);
}

}  // namespace
