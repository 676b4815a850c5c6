// The gene and genealogy screens in a real window under a private X server, the real game from
// its start-up: the main menu opens the gene screen, a gene's dialog buys it; the menu opens the
// genealogy, a row opens its detail, and without records the bonus button only toasts. Clicks
// go through SDL's own event queue at the nodes' centres.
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
#include "data/Genealogy.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"
#include "ui/BlueLightTipsPanel.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

// One entry of a click script. An empty ready means the step can run at once; otherwise it is
// asked each frame until it holds, and then act runs once.
struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

using NodeOf = std::function<GameObject*()>;

// Each case first builds its whole list of steps, hands it to Drive, and then lets RunGame play it
// from a frame hook. Nothing in the UI exists while the list is being built, so steps have to look
// up their nodes when they run.
class GenesWindowTest : public ::testing::Test {
protected:
    // Without a display the case is skipped, unless the environment requires one; then it fails,
    // so a missing server cannot pass unnoticed there.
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

    // The data directory is deleted on each call, so the run starts as a fresh player and shows
    // the prologue that ToTheMenu waits for. At 1/20 s per frame, 900 frames are 45 s of game
    // time.
    static CommandLine Options(int64_t frames) {
        CommandLine options;
        options.frames = frames;
        options.dt = 1.0f / 20.0f;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-genes-window";
        std::filesystem::remove_all(*options.dataDir);
        return options;
    }

    // The null checks let a step ask for a node on any frame, even before the UI system or the
    // panel has been made.
    static GameObject* Node(UIPanelType type, const std::string& path) {
        if (Global::UI == nullptr)
            return nullptr;
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr)
            return nullptr;
        return panel->GetGameObject()->Find(path);
    }
    // Returns a lookup, not a node, because the panel is not there yet when the script is written.
    // It also gives null while the panel exists but is not showing, so a click waits for it.
    static NodeOf At(UIPanelType type, std::string path) {
        return [type, path] {
            return Global::UI != nullptr && Global::UI->IsShowing(type) ? Node(type, path)
                                                                        : nullptr;
        };
    }
    // The midpoint of two opposite corners, taken in world space and then projected to the screen.
    static Vector2 Centre(const GameObject* go) {
        auto corners = go->GetRectTransform()->WorldCorners();
        Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }
    // A missing node reads as an empty string, so a comparison fails with a message instead of
    // crashing. A node that is found must carry a Text.
    static std::string TextOf(UIPanelType type, const std::string& path) {
        GameObject* go = Node(type, path);
        return go == nullptr ? "" : go->GetComponent<Text>()->GetText();
    }

    // A press, two frames later a release at the node's centre, then a pause that lets the next
    // click pass the buttons' guard and a dialog's box grow in.
    static void AddClick(std::vector<Step>& steps, NodeOf node) {
        // The press waits until the node is found and active in the hierarchy, so slow panels need
        // no extra pause before a click.
        steps.push_back(
            {[node] {
                 GameObject* go = node();
                 return go != nullptr && go->ActiveInHierarchy();
             },
             [node] { ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(Centre(node()), true)); }});
        // The node is looked up again for the release, so it has to be still showing after the
        // press.
        steps.push_back(
            {nullptr,
             [node] { ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(Centre(node()), false)); }});
        // Fourteen idle steps at 1/20 s are 0.7 s, which makes one click 16 steps long.
        for (int i = 0; i < 14; ++i)
            steps.push_back({nullptr, [] {}});
    }

    // From the prologue of a fresh player straight to the main menu, after setting the player
    // up; then a pause past the buttons' guard.
    static void ToTheMenu(std::vector<Step>& steps, std::function<void()> setUp) {
        steps.push_back(
            {[] { return Global::UI != nullptr && Global::UI->IsShowing(UIPanelType::Dialogue); },
             [setUp] {
                 Global::UI->ClosePanel(UIPanelType::Dialogue, false);
                 // The player is set up before the main menu opens, so the panels opened from
                 // there find the values in place.
                 if (setUp)
                     setUp();
                 Global::UI->OpenPanel(UIPanelType::Main);
             }});
        for (int i = 0; i < 14; ++i)
            steps.push_back({nullptr, [] {}});
    }

    // Plays at most one step per frame, after the update. The hook shares ownership of the steps,
    // but done is a plain pointer, so the caller's counter must live until RunGame returns.
    static void Drive(std::vector<Step> steps, size_t* done) {
        auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
        FrameDriver::AddHook(FramePhase::AfterUpdate, [shared, done] {
            if (*done >= shared->size())
                return;
            Step& step = (*shared)[*done];
            // A step that never gets ready blocks the ones behind it. The run then uses up its
            // frames and done stays below the total, which is how the cases notice.
            if (step.ready && !step.ready())
                return;
            step.act();
            // Counted after act, so done is the number of steps that have run.
            ++*done;
        });
    }

    // An ancestor whose fields follow from the id: id 2 has couple id 1002, bonus 2 and rank 6.
    static void Record(int id) {
        auto role = std::make_shared<Server::Role>();
        role->Name = "阿" + std::to_string(id);
        role->SkinId = 1000;
        role->IsMan = true;
        role->Hair = "Man_Hair_1";
        role->seniority = id;
        role->CoupleId = 1000 + id;
        role->BlessList = {"bless_01", "bless_02"};
        role->CoupleBlessId = "bless_02";
        auto record = std::make_shared<Server::Genealogy>();
        record->Id = id;
        record->Role = role;
        record->CoupleAttributesId = id;
        record->RankLevel = id * 3;
        Server::DataMgr::SetValue<Server::Genealogy>(id, record);
    }

private:
    std::unique_ptr<WindowTestDisplay> _display;
};

// The steps write into locals by reference. That works because RunGame plays them all before the
// function returns.
TEST_F(GenesWindowTest, TheMenuOpensTheGenesAndAGenesDialogUnlocksIt) {
    std::vector<Step> steps;
    ToTheMenu(steps, [] { Server::DataMgr::SetValue<int32_t>(Server::PropertyId::PulseNum, 5); });
    AddClick(steps, At(UIPanelType::Main, "UpgradeBtn"));
    std::string before, after;
    bool dialogShown = false;
    AddClick(steps, At(UIPanelType::Gene, "DominantGene/List/Page/Grid/0"));
    // Read between the two clicks, with the dialog open and nothing paid, to have the number
    // before the purchase.
    steps.push_back({nullptr, [&] {
                         dialogShown = Global::UI->IsShowing(UIPanelType::CheckGene);
                         before = TextOf(UIPanelType::Gene, "RightTop/Number");
                     }});
    AddClick(steps, At(UIPanelType::CheckGene, "Box/SureBtn"));
    steps.push_back({nullptr, [&] { after = TextOf(UIPanelType::Gene, "RightTop/Number"); }});
    // Taken before the list is moved into Drive, after which its size can no longer be relied on.
    // Here it is 65: 15 for the menu, 3 clicks of 16 and 2 readings.
    const size_t total = steps.size();
    size_t done = 0;
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(900)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(before, "5");
    EXPECT_EQ(after, "3") << "gene_d01 unlocks for 2 points";
}

TEST_F(GenesWindowTest, TheMenuOpensTheGenealogyAndARowOpensItsDetail) {
    std::vector<Step> steps;
    // Three records are stored, hence the 3 in the count expected below.
    ToTheMenu(steps, [] {
        PlayerInterface::SetFamilyName("林");
        for (int id = 1; id <= 3; ++id)
            Record(id);
    });
    AddClick(steps, At(UIPanelType::Main, "GenealogyBtn"));
    std::string count;
    bool detailShown = false;
    AddClick(steps, [] {
        GameObject* scroll = Node(UIPanelType::Genealogy, "ScrollView");
        // The cast gives the lambda the same return type on both paths; a bare nullptr would be
        // deduced as a different type and not compile.
        if (scroll == nullptr || !Global::UI->IsShowing(UIPanelType::Genealogy))
            return static_cast<GameObject*>(nullptr);
        // Row 1 is the second one. Until the list has made its node the result is null and the
        // click goes on waiting.
        GameObject* row = scroll->GetComponent<LoopScrollRect>()->CellNode(1);
        return row == nullptr ? nullptr : row->Find("Button");
    });
    steps.push_back({nullptr, [&] {
                         count = TextOf(UIPanelType::Genealogy, "InheritedNum");
                         detailShown = Global::UI->IsShowing(UIPanelType::GenealogyCheck);
                     }});
    const size_t total = steps.size();
    size_t done = 0;
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(900)), 0);
    EXPECT_EQ(done, total);
    EXPECT_EQ(count, "【林】共3代");
    EXPECT_TRUE(detailShown);
}

TEST_F(GenesWindowTest, WithoutRecordsTheBonusButtonOnlyToasts) {
    std::vector<Step> steps;
    // No setup is passed, so the fresh player has no ancestors.
    ToTheMenu(steps, nullptr);
    AddClick(steps, At(UIPanelType::Main, "GenealogyBtn"));
    AddClick(steps, At(UIPanelType::Genealogy, "AdditionBtn"));
    std::string toast;
    // Starts as true so that the case fails if the reading step never runs.
    bool bonusShown = true;
    steps.push_back({nullptr, [&] {
                         // The cast gives null if there is no such panel, and the toast then stays
                         // empty and fails the comparison.
                         auto* tips = dynamic_cast<BlueLightTipsPanel*>(
                             Global::UI->GetPanel(UIPanelType::BlueLightTips));
                         if (tips != nullptr && tips->arg)
                             toast = tips->arg->content;
                         bonusShown = Global::UI->IsShowing(UIPanelType::GeneAddition);
                     }});
    const size_t total = steps.size();
    size_t done = 0;
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(900)), 0);
    EXPECT_EQ(done, total);
    EXPECT_EQ(toast, "没有传代");
    EXPECT_FALSE(bonusShown);
}

}  // namespace
