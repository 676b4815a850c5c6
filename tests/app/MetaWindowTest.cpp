// The front end in a real window under a private X server, the real game from its start-up:
// a fresh player clicks through the prologue, types both names and sets off; the main menu's
// join-group button records its page without launching a browser; after a death the player
// picks an heir and starts the next run. Clicks and text go through
// SDL's own event queue at the nodes' centres.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/assets/Settings.h"
#include "platform/base/Browser.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/InputField.h"
#include "screens/meta/GamePlaySystem.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

// One step of a scripted player: wait until ready holds, then act (press, release or type).
struct Step {
    // Null means ready at once. Otherwise it is asked again each frame until it holds.
    std::function<bool()> ready;
    std::function<void()> act;
};

// A test writes its script as a list of steps and hooks it into the frame loop with Drive before
// RunGame starts. RunGame blocks until the game ends, so everything a test wants to know is copied
// into its local variables by hooks and steps during the run, and checked afterwards.
class MetaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        _display = std::make_unique<WindowTestDisplay>();
        if (!_display->Ok()) {
            // A machine without Xvfb skips these tests, unless the display is declared required;
            // then the absence is a failure. Both macros return from SetUp, and the test body does
            // not run.
            if (XvfbServer::DisplayRequired()) FAIL() << "Xvfb is not available";
            GTEST_SKIP() << "Xvfb is not available";
        }
    }
    void TearDown() override {
        _display.reset();
        ResetCoreForTests();
    }

    // The frame limit sets the length of a run: 900 frames of 1/20 s are 45 s of game time, 600
    // are 30 s.
    static CommandLine Options(int64_t frames) {
        CommandLine options;
        options.frames = frames;
        // A coarse step: the prologue types for 12 s of game time.
        options.dt = 1.0f / 20.0f;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-meta-window";
        // Emptied on each call, because the tests share this folder and a save left by an earlier
        // run would no longer give a fresh player.
        std::filesystem::remove_all(*options.dataDir);
        return options;
    }

    // Steps are polled from hooks that are registered before the game starts, so the UI or the
    // panel may not exist yet; that gives null, which counts as not ready.
    static GameObject* Node(UIPanelType type, const std::string& path) {
        if (Global::UI == nullptr) return nullptr;
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr) return nullptr;
        return panel->GetGameObject()->Find(path);
    }
    static bool Shown(UIPanelType type, const std::string& path) {
        GameObject* go = Node(type, path);
        // The node must exist, be active along with its parents, and sit in a panel that is
        // showing. A node that was found implies that Global::UI is set, so the last term needs no
        // check of its own.
        return go != nullptr && go->ActiveInHierarchy() && Global::UI->IsShowing(type);
    }
    // The middle is the mean of two opposite corners, projected to the screen afterwards. The node
    // must exist, so call this from a step that has waited for it.
    static Vector2 Centre(UIPanelType type, const std::string& path) {
        auto corners = Node(type, path)->GetRectTransform()->WorldCorners();
        Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }

    // A click is a press and, two frames later, a release at the node's centre; then a pause
    // of half a second so the next click passes the buttons' guard.
    static void AddClick(std::vector<Step>& steps, UIPanelType type, std::string path,
                         std::function<bool()> ready = nullptr) {
        // A ready passed by the caller replaces this check altogether, and must then make sure
        // itself that the node can be found.
        auto shown = [type, path] { return Shown(type, path); };
        // Type and path are captured by value, since the steps outlive this call. The centre is
        // worked out when the step runs, so it follows the layout of that frame.
        steps.push_back({ready ? ready : shown, [type, path] {
                             ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(Centre(type, path), true));
                         }});
        // Having no condition, the release goes out on the frame right after the press, as Drive
        // runs one step per frame.
        steps.push_back({nullptr, [type, path] {
                             ASSERT_TRUE(
                                 sdl::SyntheticInput::PushMouseButton(Centre(type, path), false));
                         }});
        // Twelve empty steps at 1/20 s make 0.6 s of game time. A whole click therefore takes 14
        // steps.
        for (int i = 0; i < 12; ++i) steps.push_back({nullptr, [] {}});
    }

    // Runs the steps, one per frame once each is ready.
    static void Drive(std::vector<Step> steps, size_t* done) {
        // The hook lives on after Drive returns, so it shares ownership of the steps. The counter
        // behind done belongs to the test and has to last as long as the run.
        auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
        FrameDriver::AddHook(FramePhase::AfterUpdate, [shared, done] {
            if (*done >= shared->size()) return;
            Step& step = (*shared)[*done];
            // A step that never becomes ready holds up all later ones. The counter then stays
            // below the total, which the tests check after the run.
            if (step.ready && !step.ready()) return;
            step.act();
            // Counts the step even if an ASSERT inside it failed, since that leaves only the
            // step's own function.
            ++*done;
        });
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

TEST_F(MetaWindowTest, AFreshPlayerClicksThroughThePrologueNamesTheHeroAndSetsOff) {
    const UIPanelType D = UIPanelType::Dialogue;
    std::vector<Step> steps;
    AddClick(steps, D, "Select/Button1");
    AddClick(steps, D, "Select/Button2");
    AddClick(steps, D, "ContinueBtn");
    // Waits for the ChangeName group as a whole instead of the input field inside it.
    AddClick(steps, D, "ChangeName/InputPlayer", [D] { return Shown(D, "ChangeName"); });
    // The text goes to the field clicked just before; the pause at the end of that click gives it
    // time to take the focus.
    steps.push_back({nullptr, [] { ASSERT_TRUE(sdl::SyntheticInput::PushText("阿青")); }});
    AddClick(steps, D, "ChangeName/InputFamily");
    steps.push_back({nullptr, [] { ASSERT_TRUE(sdl::SyntheticInput::PushText("林")); }});
    AddClick(steps, D, "ContinueBtn");
    // Taken before the steps are moved into Drive, after which the vector's size can't be relied
    // on. Six clicks of 14 steps and two texts make 86.
    const size_t total = steps.size();
    size_t done = 0;
    bool battleAsked = false;
    std::string heroName, familyName;
    bool newbie = false;
    bool battleShown = false;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        // Looks only after the last step, and battleAsked stops it once the values are read, so
        // they come from the first frame on which the prologue is found closed.
        if (done < total || Global::UI == nullptr || battleAsked) return;
        battleAsked = !Global::UI->IsShowing(D);
        if (!battleAsked) return;
        heroName = Server::DataMgr::Get<Server::Role>(1)->Name;
        familyName = Server::DataMgr::Get<std::string>(Server::PropertyId::FamilyName);
        newbie = Server::DataMgr::Get<bool>(Server::PropertyId::Newbie);
        battleShown = Global::UI->IsShowing(UIPanelType::Battle);
    });
    Drive(std::move(steps), &done);
    // Has to exist before the run, because the last check may need an error logged during it.
    Log::Capture log;
    EXPECT_EQ(RunGame(Options(900)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(battleAsked) << "the prologue closed after the last tap";
    EXPECT_EQ(heroName, "阿青");
    EXPECT_EQ(familyName, "林");
    EXPECT_TRUE(newbie);
    // The battle screen was asked for (its template comes with the battle screen).
    EXPECT_TRUE(battleShown || log.Contains(LogLevel::Error, "UISystem: Battle"));
}

TEST_F(MetaWindowTest, TheJoinGroupButtonRecordsItsPageWithoutABrowser) {
    // Set before the game runs, so that the click on the button already finds it.
    Settings::SetOverride("OpenUrlInBrowser", "false");
    std::vector<Step> steps;
    // Waits for the prologue, which shows that the start-up has got that far, and then swaps it
    // for the main menu.
    steps.push_back({[] { return Global::UI != nullptr && Global::UI->IsShowing(UIPanelType::Dialogue); },
                     [] {
                         Global::UI->ClosePanel(UIPanelType::Dialogue, false);
                         Global::UI->OpenPanel(UIPanelType::Main);
                     }});
    for (int i = 0; i < 12; ++i) steps.push_back({nullptr, [] {}});
    AddClick(steps, UIPanelType::Main, "AddQQGroup");
    const size_t total = steps.size();
    size_t done = 0;
    Drive(std::move(steps), &done);
    Log::Capture log;
    EXPECT_EQ(RunGame(Options(600)), 0);
    EXPECT_EQ(done, total);
    // Compares the whole list, so a page recorded twice fails just as a missing one does.
    EXPECT_EQ(Browser::Opened(), std::vector<std::string>{Settings::GetString("JoinGroupUrl")});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "\"OpenUrlInBrowser\" is false"));
}

TEST_F(MetaWindowTest, AfterADeathAClickPicksAnHeirAndTheStartButtonStartsTheRun) {
    const UIPanelType I = UIPanelType::Inherit;
    std::vector<Step> steps;
    // The death is marked on the running game's own hero, before JumpBattle is called; the next
    // step with a condition then waits for the heir screen.
    steps.push_back({[] { return Global::UI != nullptr && Global::UI->IsShowing(UIPanelType::Dialogue); },
                     [] {
                         Global::UI->ClosePanel(UIPanelType::Dialogue, false);
                         Server::DataMgr::Get<Server::Role>(1)->IsDeath = true;
                         Global::GetSystem<GamePlaySystem>()->JumpBattle();
                     }});
    for (int i = 0; i < 12; ++i) steps.push_back({nullptr, [] {}});
    bool lightMiddle = false;
    bool lightFirst = false;
    // The light is looked up once before the click on the first heir and once after it, to tell
    // the opening choice from the clicked one.
    steps.push_back({[I] { return Shown(I, "SelectRole/0/Image"); },
                     [&] { lightMiddle = Node(I, "SelectRole/1/Light") != nullptr; }});
    AddClick(steps, I, "SelectRole/0/Image");
    steps.push_back({nullptr, [&] { lightFirst = Node(I, "SelectRole/0/Light") != nullptr; }});
    std::string typedName;
    // The test does not know the name in advance, so it reads what the field holds just before the
    // start button is clicked.
    steps.push_back({nullptr, [&] {
                         typedName = Node(I, "InputName")->GetComponent<InputField>()->GetText();
                     }});
    AddClick(steps, I, "BattleBtn");
    const size_t total = steps.size();
    size_t done = 0;
    bool started = false;
    std::string heroName;
    // Starts as true, so the check at the end fails if the hook never got to read the hero.
    bool heroDead = true;
    bool battleShown = false;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || Global::UI == nullptr || started) return;
        started = !Global::UI->IsShowing(I);
        if (!started) return;
        heroName = Server::DataMgr::Get<Server::Role>(1)->Name;
        heroDead = Server::DataMgr::Get<Server::Role>(1)->IsDeath;
        battleShown = Global::UI->IsShowing(UIPanelType::Battle);
    });
    Drive(std::move(steps), &done);
    Log::Capture log;
    EXPECT_EQ(RunGame(Options(600)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(lightMiddle) << "the middle heir is picked at the opening";
    EXPECT_TRUE(lightFirst) << "the click moved the light to the first heir";
    EXPECT_TRUE(started) << "the heir screen closed after the start";
    // Both names start out empty and would match if neither was ever read, so the comparison below
    // needs this check.
    EXPECT_FALSE(typedName.empty());
    EXPECT_EQ(heroName, typedName);
    EXPECT_FALSE(heroDead);
    EXPECT_TRUE(battleShown || log.Contains(LogLevel::Error, "UISystem: Battle"));
}

}  // namespace
