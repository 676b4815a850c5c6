// The main menu: the progress and version texts, where the start button leads, the screens it
// opens above itself, and the join-group link.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MetaScreenFixture.h"
#include "RecordingAnalysis.h"
#include "data/Role.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Browser.h"
#include "platform/base/Log.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/packages/PackagedFiles.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "run/CardAgentBrain.h"
#include "screens/meta/UIMainPanel.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Drives the main menu as a player would, by tapping its buttons, and checks the texts, the
// screens that show and the analytics events sent. Setup brings a fresh player through the title
// panel and closes the opening dialogue, after which each case opens the menu itself. Most taps
// come after 40 stepped frames, about two thirds of a second, to get past the buttons' double-tap
// guard. The recorder of analytics events is shared by the whole case, so cases that check events
// clear it first.
class MainMenuTest : public MetaScreenTest {
protected:
    void SetUp() override {
        MetaScreenTest::SetUp();
        // Set before the first panel opens, so events sent on the way in reach the recorder;
        // TearDown clears this borrowed pointer again.
        Global::analysisSys = &_analysis;
        platform::PackagedFiles::Initialize();
        // A fresh player past the title gate and the prologue.
        _ui->OpenPanel(UIPanelType::MainBg);
        Frames(40);
        ASSERT_TRUE(Showing(UIPanelType::Dialogue));
        _ui->ClosePanel(UIPanelType::Dialogue, false);
    }
    void TearDown() override {
        Global::analysisSys = nullptr;
        MetaScreenTest::TearDown();
    }
    std::string TextOf(const std::string& path) const {
        return Node(UIPanelType::Main, path)->GetComponent<platform::Text>()->GetText();
    }

    RecordingAnalysis _analysis;
};

TEST_F(MainMenuTest, AFreshSaveShowsLevelOneOf41AndThePackagedAndStoredVersions) {
    const std::filesystem::path packaged = _dir / "packaged";
    // The file ends in a newline, yet the expected text is "2.3.4;1", so the menu has to strip it.
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(packaged / "StaticVersion.txt", "2.3.4\n"));
    struct Case {
        bool file;
        const char* stored;  // null: never stored
        const char* first;
        const char* later;
    };
    // The text starts with the stored version, or 1 if none, and later becomes packaged;stored,
    // with 1 in place of a missing file. The row storing "7" has to stay last: the preference is
    // not removed between rows, so a later row with null would still see it.
    const Case cases[] = {
        {true, nullptr, "Ver:1", "Ver:2.3.4;1"},
        {false, nullptr, "Ver:1", "Ver:1;1"},
        {true, "7", "Ver:7", "Ver:2.3.4;7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later);
        platform::PackagedFiles::SetGeneratedRoot(c.file ? packaged : _dir / "nothing");
        if (c.stored) platform::PlayerPrefs::SetString(UIMainPanel::kStaticVersionKey, c.stored);
        _ui->OpenPanel(UIPanelType::Main);
        EXPECT_EQ(TextOf("Schedule"), "当前进度：关卡1-41");
        EXPECT_EQ(TextOf("Ver"), c.first);
        // The packaged version is absent right after opening and appears only once frames have
        // run, hence the two separate checks.
        Frames(2);
        EXPECT_EQ(TextOf("Ver"), c.later);
        _ui->ClosePanel(UIPanelType::Main, false);
    }
}

TEST_F(MainMenuTest, StartLeadsToTheHeirsAfterADeathElseToBattleAndAlwaysSendsEnterBattle) {
    for (bool dead : {true, false}) {
        SCOPED_TRACE(dead);
        _analysis.events.clear();
        // The role with id 1 is not created here; the setup's pass through the title has to have
        // left it in the data manager.
        Server::DataMgr::Get<Server::Role>(1)->IsDeath = dead;
        _ui->OpenPanel(UIPanelType::Main);
        Frames(40);
        // Capturing starts before the tap, because an error line naming Battle counts as proof
        // that the battle screen was requested.
        Log::Capture log;
        TapNode(UIPanelType::Main, "StartBattleBtn");
        EXPECT_EQ(_analysis.Keys(), std::vector<std::string>{"enter_battle"});
        EXPECT_FALSE(Showing(UIPanelType::Main));
        if (dead) {
            EXPECT_TRUE(Showing(UIPanelType::Inherit));
            _ui->ClosePanel(UIPanelType::Inherit, false);
        } else {
            EXPECT_FALSE(Showing(UIPanelType::Inherit));
            // The battle screen was asked for (its template comes with the battle screen).
            EXPECT_TRUE(Showing(UIPanelType::Battle) || log.Contains(LogLevel::Error, "UISystem: Battle"));
        }
    }
}

TEST_F(MainMenuTest, GenesAndGenealogyOpenAboveTheMenu) {
    for (auto [button, panel] : {std::pair{"UpgradeBtn", UIPanelType::Gene},
                                 std::pair{"GenealogyBtn", UIPanelType::Genealogy}}) {
        SCOPED_TRACE(button);
        // On the second pass the menu is still showing, so this opens a panel that is already
        // open.
        _ui->OpenPanel(UIPanelType::Main);
        Frames(40);
        TapNode(UIPanelType::Main, button);
        EXPECT_TRUE(Showing(panel));
        EXPECT_TRUE(Showing(UIPanelType::Main));
        _ui->ClosePanel(panel, false);
    }
}

TEST_F(MainMenuTest, TheJoinGroupButtonOpensOnlyAnHttpsLink) {
    _ui->OpenPanel(UIPanelType::Main);
    Frames(40);
    // The expected link comes from the settings, and the assertion makes sure it is an https one
    // before it serves as the accepted example.
    const std::string link = platform::Settings::GetString("JoinGroupUrl");
    ASSERT_EQ(link.rfind("https://", 0), 0u);
    TapNode(UIPanelType::Main, "AddQQGroup");
    EXPECT_EQ(platform::Browser::Opened(), std::vector<std::string>{link});

    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)"}) {
        platform::Settings::SetOverride("JoinGroupUrl", bad);
        // Without this wait the double-tap guard could swallow the tap, and the unchanged list of
        // opened links would prove nothing about the scheme check.
        Frames(40);
        TapNode(UIPanelType::Main, "AddQQGroup");
    }
    EXPECT_EQ(platform::Browser::Opened(), std::vector<std::string>{link});
}

TEST_F(MainMenuTest, BuildingTheMenuAsksTheRunDirectorForADecision) {
    // (Every other case here runs without a director: the menu then asks nothing.)
    auto* director =
        platform::GameObject::Create("CardAgentBrain")->AddComponent<CardAgentBrain>();
    // The director has to be registered before the menu opens, since building the menu is what
    // asks for the decision.
    platform::AgentRuntime::Add(director);
    _analysis.events.clear();
    _ui->OpenPanel(UIPanelType::Main);
    // No model is shipped, so the random rule decides at once.
    const std::vector<std::string> keys = _analysis.Keys();
    // No frame is stepped after opening, so the decision must be taken and reported within
    // OpenPanel itself, and exactly once.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "action_received"), 1);
    EXPECT_TRUE(director->CurrentAgent.has_value());
    // Destroyed at once so that the director does not live on into cases that expect none.
    platform::GameObject::DestroyImmediate(&director->GetGameObject());
}

}  // namespace
