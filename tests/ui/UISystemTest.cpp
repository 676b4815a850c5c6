// The panel manager over panels of our own, bound to templates written for the test: opening,
// showing, stacking, closing, the cache and its sweep. Frames of 0.5 s keep game times exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/GameObjectPool.h"
#include "core/Global.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/tasks/Task.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/SceneBaseComp.h"
#include "ui/UIBasePanel.h"
#include "ui/UIConfig.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using platform::GameObject;
using platform::Log;
using platform::LogLevel;

constexpr float kStep = 0.5f;

// One log shared by both panel classes below. Hooks append in the order they run, so comparing the
// whole vector checks order as well as content. SetUp empties it.
std::vector<std::string> gLog;
// Constructions minus destructions of ProbePanel. SetUp does not reset it, so an expectation of 0
// also needs the panels of earlier tests in the process to be gone.
int gLiveProbes = 0;

// A panel that notes its hooks; it can close itself while it is bound, or be closed at once from
// its own refresh.
class ProbePanel : public UIBasePanel<int> {
public:
    // Static because the manager creates the panel itself: a test has no instance to configure
    // before binding starts. SetUp puts both switches back to false.
    static inline bool closeWhileBinding = false;
    static inline bool destroyFromRefresh = false;

    ProbePanel() { ++gLiveProbes; }
    ~ProbePanel() override { --gLiveProbes; }

    // Runs the base class's close handler directly, so a test needs no close button in its
    // template.
    void ClickClose() { OnClickClose(); }

    // The refresh is noted before the optional close, so the log shows which argument arrived.
    // With destroyFromRefresh set, the manager is asked to destroy this panel while one of its own
    // methods is still on the stack.
    void OnRefresh() override {
        Note("refresh " + std::to_string(arg));
        if (destroyFromRefresh) {
            Global::UI->ClosePanel(PanelType, true);
            // Note reads the member PanelType, so this line would touch freed memory if ClosePanel
            // deleted the object before returning.
            Note("still here");  // the object must outlive the call that destroyed it
        }
    }
    // Adds a log line ahead of the base teardown. The call to the base has to stay, since this
    // override replaces it.
    void Destroy() override {
        Note("destroy");
        UIBasePanel<int>::Destroy();
    }

protected:
    // Runs while the panel is being bound, before it is registered or refreshed. Calling Close
    // here produces the case of a panel that is closed before it was ever shown.
    void InitProperties() override {
        Note("init");
        if (closeWhileBinding) Close();
    }
    void RegisterEvents() override { Note("register"); }
    void UnregisterEvents() override { Note("unregister"); }

private:
    // Prefixes the panel type, giving lines such as "Gene refresh 4", so panels of several types
    // can share the log and be counted apart.
    void Note(const std::string& what) { gLog.push_back(UIPanelTypeName(PanelType) + " " + what); }
};

// A panel that lives on its template as a behaviour.
class TestScenePanel : public SceneBaseComp<int> {
public:
    // Carries no type prefix, unlike ProbePanel's notes: an argument of 3 gives "scene refresh 3".
    void OnRefresh() override { gLog.push_back("scene refresh " + std::to_string(arg)); }

protected:
    void InitProperties() override { gLog.push_back("scene init"); }
};

// One panel type and the layer it is registered on. SetUp turns each row into a template file and
// a UIConfig entry.
struct Row {
    UIPanelType type;
    UILayer layer;
};

// Each type its own template, so a panel's pool is its alone.
constexpr Row kRows[] = {
    {UIPanelType::Main, UILayer::Normal},       {UIPanelType::Dialogue, UILayer::Normal},
    {UIPanelType::Inherit, UILayer::Normal},    {UIPanelType::Gene, UILayer::Normal},
    {UIPanelType::CheckBless, UILayer::Top},    {UIPanelType::BattleSettings, UILayer::Top},
    {UIPanelType::Battle, UILayer::Background},
};

// The same string names the file that SetUp writes and the path given to UIConfig, so the two
// cannot drift apart. For Gene it is "Test/Gene", and the pool is then found as
// "Prefab/UI/Test/Gene".
std::string TemplateOf(UIPanelType type) { return "Test/" + UIPanelTypeName(type); }

// Gives each test a private asset folder, a config row for each entry of kRows and a manager that
// is built on first use. Tests open panels through Open, move game time with StepTo, and read
// results from the manager and from gLog.
class UISystemTest : public UIFrameworkTest {
protected:
    // Must be able to run more than once in a test, because the sweep test tears the fixture down
    // and sets it up again for each of its cases.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        gLog.clear();
        ProbePanel::closeWhileBinding = false;
        ProbePanel::destroyFromRefresh = false;
        // The Test/Scene template names its component by this string, so the factory has to know
        // it before that template is instantiated.
        platform::TypeFactory<platform::Component>::Register<TestScenePanel>("TestScenePanel");

        namespace fs = std::filesystem;
        // One folder per test process: ctest runs tests side by side.
        _root = fs::path(::testing::TempDir()) /
                ("kelvaro-ui-system-" + std::to_string(::getpid()));
        // Removes a folder left behind by an earlier process with the same id; copy_file would
        // otherwise fail on the UIRoot.json already there.
        fs::remove_all(_root);
        fs::create_directories(_root / "Prefab/UI/Test");
        // The manager takes its root from this template, so the real one is copied into the
        // private folder; once the asset root is switched, the default folder is no longer
        // searched.
        fs::copy_file(platform::Paths::DefaultAssetRoot() / "Prefab/UI/UIRoot.json",
                      _root / "Prefab/UI/UIRoot.json");
        for (const Row& row : kRows) {
            Write(TemplateOf(row.type),
                  R"({"name": "Probe", "rect": {}})");
            // Every row uses the same panel class. The tests tell panels apart by type, not by
            // class.
            UIConfig::AddPanelConfig<ProbePanel>(row.type, row.layer, TemplateOf(row.type));
        }
        Write("Test/Scene", R"({"name": "Scene", "rect": {},
                                "components": [{"type": "TestScenePanel"}]})");
        // Asset paths resolve against the test's folder from here until TearDown.
        platform::Paths::SetAssetRoot(_root);
    }
    // Undoes SetUp from the inside out: the global pointer is cleared before the manager it points
    // to is destroyed, the manager goes before the framework beneath it, and the folder is deleted
    // once the asset root no longer names it.
    void TearDown() override {
        Global::UI = nullptr;
        _ui.reset();
        UIFrameworkTest::TearDown();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
        std::filesystem::remove_all(_root);
    }

    // Takes a path relative to Prefab/UI without its extension. The folder must exist already,
    // since ofstream creates none. The temporary stream closes at the end of the statement, so the
    // file is complete when this returns.
    void Write(const std::string& path, const std::string& json) const {
        std::ofstream(_root / "Prefab/UI" / (path + ".json")) << json;
    }

    // Builds the manager on the first call, which lets a test install a log capture or a settings
    // override beforehand. The fixture owns it; Global::UI is a plain pointer to it and is set
    // only after the constructor has returned.
    UISystem& UI() {
        if (!_ui) {
            _ui = std::make_unique<UISystem>();
            Global::UI = _ui.get();
        }
        return *_ui;
    }

    // Passes an argument even when the caller gives none, so the panel is refreshed with 0. Tests
    // that need the form without an argument call UI().OpenPanel directly. The result is null if
    // nothing opened or the panel is of another class.
    ProbePanel* Open(UIPanelType type, int arg = 0) {
        return dynamic_cast<ProbePanel*>(UI().OpenPanel(type, arg));
    }

    // Runs whole frames until the target is reached: from 0, StepTo(10) runs 20 of them. The
    // tolerance keeps a tiny rounding error from adding a frame, and a target already passed runs
    // none.
    static void StepTo(float gameTime) {
        while (platform::Time::GameTime() < gameTime - 1e-3) StepFrames(1, kStep);
    }

    // The panel must be known to the manager, showing or hidden; GetPanel returns null for others
    // and this would dereference it.
    int Order(UIPanelType type) { return UI().GetPanel(type)->GetSortingOrder(); }

    // Counts lines equal to the whole text, so "Gene refresh 1" does not match "Gene refresh 10".
    static int Count(const std::string& line) {
        return static_cast<int>(std::count(gLog.begin(), gLog.end(), line));
    }

    std::filesystem::path _root;
    std::unique_ptr<UISystem> _ui;
};

TEST_F(UISystemTest, TheRootComesFromThePoolWithItsLayersAndAPanelGoesOnItsLayer) {
    // Has to exist before the first UI() call, because building the manager is what creates the
    // root and would log the message looked for below.
    platform::Log::Capture log;
    UISystem& ui = UI();
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("清除Pool"), std::string::npos)
            << "the root is held on purpose, not an instance left out of its pool: " << line.text;
    }
    UIRoot* root = ui.uiRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameObjectPool::FindPool("Prefab/UI/UIRoot"), nullptr) << "the pool is cleared";
    EXPECT_EQ(root->GetGameObject().GetTransform().LocalPosition(), platform::Vector3(0, 0, 0));
    EXPECT_EQ(root->layerGameObjectDic.Size(), 3u);
    EXPECT_EQ(ui.CACHE_TIME(), 60);

    ProbePanel* panel = Open(UIPanelType::Gene, 4);
    ASSERT_NE(panel, nullptr);
    GameObject* node = panel->GetGameObject();
    // The template calls its node "Probe", so this name shows that opening renames the node after
    // the panel class.
    EXPECT_EQ(node->Name(), "ProbePanel");
    EXPECT_EQ(&node->GetTransform().Parent()->GetGameObject(),
              root->layerGameObjectDic.Find("Normal")->Get());
    ASSERT_NE(panel->GetCanvas(), nullptr);
    // Without the override the panel's canvas would take its order from its parent and the sorting
    // orders checked in these tests would have no effect.
    EXPECT_TRUE(panel->GetCanvas()->OverrideSorting());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(ui.IsShowing(UIPanelType::Gene));
    // Shown (registered) before the argument and the refresh.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Gene init", "Gene register", "Gene refresh 4"}));
}

TEST_F(UISystemTest, TypesWithoutARowLogTheirNameAndOpenNothing) {
    UISystem& ui = UI();
    for (UIPanelType type : {UIPanelType::Mask, UIPanelType::SelectSkill, UIPanelType::ScenePanel,
                             UIPanelType::SceneSelectSkill}) {
        SCOPED_TRACE(UIPanelTypeName(type));
        Log::Capture log;
        EXPECT_EQ(ui.OpenPanel(type), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "panelName没有在UIConfig中绑定类型: " + UIPanelTypeName(type)));
        EXPECT_EQ(ui.GetPanel(type), nullptr);
    }
    Log::Capture log;
    // The mask is itself a panel of type Mask, so without a config row it fails with the same
    // error as a direct opening.
    ui.SetMask(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "panelName没有在UIConfig中绑定类型: Mask"));
    ui.SetMask(false);  // closing what was never opened does nothing
}

TEST_F(UISystemTest, PanelsOfALayerStackInTheOrderShownWithoutGaps) {
    // The Top panel is opened first to show that a layer's range is fixed: orders start at 0 for
    // Background, 1000 for Normal and 2000 for Top, whatever else is open.
    Open(UIPanelType::CheckBless);
    EXPECT_EQ(Order(UIPanelType::CheckBless), 2000) << "the first Top panel";
    Open(UIPanelType::Battle);
    EXPECT_EQ(Order(UIPanelType::Battle), 0);

    // Within a layer, panels are 100 apart in the order shown, so the third is at 1000 + 2 * 100 =
    // 1200.
    Open(UIPanelType::Main);
    Open(UIPanelType::Dialogue);
    Open(UIPanelType::Inherit);
    EXPECT_EQ(Order(UIPanelType::Main), 1000);
    EXPECT_EQ(Order(UIPanelType::Dialogue), 1100);
    EXPECT_EQ(Order(UIPanelType::Inherit), 1200);

    // Closing the middle panel renumbers those above it: Inherit drops from 1200 to 1100, which
    // leaves 1200 for the next one opened.
    UI().ClosePanel(UIPanelType::Dialogue, false);
    EXPECT_EQ(Order(UIPanelType::Main), 1000);
    EXPECT_EQ(Order(UIPanelType::Inherit), 1100);
    EXPECT_EQ(Order(UIPanelType::CheckBless), 2000) << "other layers do not move";
    Open(UIPanelType::Gene);
    EXPECT_EQ(Order(UIPanelType::Gene), 1200);
    // The hidden panel comes back on top.
    Open(UIPanelType::Dialogue);
    EXPECT_EQ(Order(UIPanelType::Dialogue), 1300);

    // Normal now holds Main, Inherit, Gene and Dialogue. Closing by layer must hide these four and
    // leave the Top panel showing.
    UI().ClosePanels(UILayer::Normal);
    for (UIPanelType type : {UIPanelType::Main, UIPanelType::Dialogue, UIPanelType::Inherit,
                             UIPanelType::Gene}) {
        EXPECT_FALSE(UI().IsShowing(type)) << UIPanelTypeName(type);
    }
    EXPECT_TRUE(UI().IsShowing(UIPanelType::CheckBless));
}

TEST_F(UISystemTest, OpeningAShowingPanelRefreshesItInPlace) {
    ProbePanel* first = Open(UIPanelType::Main, 1);
    // A second panel above Main makes a reorder visible: had reopening moved Main to the front,
    // its order would be 1100, not 1000.
    Open(UIPanelType::Dialogue);
    ProbePanel* again = Open(UIPanelType::Main, 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->arg, 2);
    EXPECT_EQ(Order(UIPanelType::Main), 1000) << "it does not move to the front";
    EXPECT_EQ(Count("Main register"), 1) << "it is not enabled again";
    EXPECT_EQ(Count("Main refresh 2"), 1);
    // The plain form refreshes with the argument it has.
    UI().OpenPanel(UIPanelType::Main);
    EXPECT_EQ(Count("Main refresh 2"), 2);
}

TEST_F(UISystemTest, AClosedPanelOpensAgainAsTheSameInstanceWithoutANewBinding) {
    // Closing at a time other than 0 matters, since 0 is also the value of a panel that has no
    // close time.
    StepTo(10);
    ProbePanel* panel = Open(UIPanelType::Main, 1);
    GameObject* node = panel->GetGameObject();
    UI().ClosePanel(UIPanelType::Main, false);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetCloseTime(), 10.0f);
    EXPECT_EQ(gLog.back(), "Main unregister");

    // 40 is before the first sweep at 60, so the panel is still cached and can be shown again.
    StepTo(40);
    // With the log emptied, the comparison below proves that the second opening registers and
    // refreshes but does not run init.
    gLog.clear();
    EXPECT_EQ(Open(UIPanelType::Main, 3), panel);
    EXPECT_EQ(panel->GetGameObject(), node);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(panel->GetCloseTime(), 0.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Main register", "Main refresh 3"}));
    int backgrounds = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        // Adds 1 for each child with that name; a reopening that built another background would
        // give 2.
        backgrounds += node->GetChild(i)->Name() == "BlackBg";
    }
    EXPECT_EQ(backgrounds, 1) << "the background is made once per instance";
}

// Sweeps fall on multiples of the cache time, and a panel goes at the first one that finds it
// hidden for that long. Hidden at 10, it has waited 50 s at the sweep at 60 and stays, then 110 s
// at the one at 120 and is destroyed. Hidden at 60, it has waited exactly 60 s at 120, which is
// enough.
TEST_F(UISystemTest, TheSweepDestroysPanelsHiddenForAtLeastTheCacheTime) {
    struct Case {
        const char* name;
        bool editor;
        float hiddenAt;
        float closedAgainAt;  // 0: not closed again
        float aliveAfter;     // a sweep that keeps it
        float goneAfter;      // the first sweep that destroys it
    };
    const Case cases[] = {
        {"hidden at 10", false, 10, 0, 60, 120},
        {"closed again at 100", false, 10, 100, 120, 180},
        {"hidden exactly one cache time before a sweep", false, 60, 0, 60, 120},
        {"the editor's 20 s", true, 10, 0, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole fixture is rebuilt for each case, giving it a new manager and an empty log.
        // The times in the table count from 0.
        TearDown();
        SetUp();
        // Set before the first UI() call of the case, so the manager already sees it when it is
        // built.
        if (c.editor) platform::Settings::SetOverride(UISystem::kEditorSetting, "true");
        EXPECT_EQ(UI().CACHE_TIME(), c.editor ? 20 : 60);

        StepTo(c.hiddenAt);
        ProbePanel* panel = Open(UIPanelType::Gene);
        // A weak reference, because the test asks about the node after it is destroyed, when a
        // plain pointer would dangle.
        platform::WeakRef<GameObject> node = panel->GetGameObject();
        UI().ClosePanel(UIPanelType::Gene, false);
        // Closing a hidden panel again restarts its wait. Closed at 10 and again at 100, it has
        // waited only 20 s at the sweep at 120 and lasts until 180.
        if (c.closedAgainAt > 0) {
            StepTo(c.closedAgainAt);
            UI().ClosePanel(UIPanelType::Gene, false);
            EXPECT_FLOAT_EQ(panel->GetCloseTime(), c.closedAgainAt);
        }
        StepTo(c.aliveAfter);
        EXPECT_EQ(UI().GetPanel(UIPanelType::Gene), panel);
        EXPECT_EQ(Count("Gene destroy"), 0);
        StepTo(c.goneAfter);
        EXPECT_EQ(UI().GetPanel(UIPanelType::Gene), nullptr);
        EXPECT_EQ(Count("Gene destroy"), 1);
        EXPECT_EQ(GameObjectPool::FindPool("Prefab/UI/" + TemplateOf(UIPanelType::Gene)), nullptr);
        // The node outlives the sweep until the frame has been processed, so one more step is
        // needed before the weak reference reads as empty.
        StepFrames(1, kStep);
        EXPECT_FALSE(node) << "the node is destroyed with its pool";
        EXPECT_EQ(gLiveProbes, 0);

        // The next opening builds a new panel from the template.
        gLog.clear();
        ProbePanel* fresh = Open(UIPanelType::Gene);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(gLog.front(), "Gene init");
    }
}

TEST_F(UISystemTest, AHiddenPanelWithoutACloseTimeIsNeverSwept) {
    // Closed at game time 0, its close time is 0.
    Open(UIPanelType::Gene);
    UI().ClosePanel(UIPanelType::Gene, false);
    EXPECT_EQ(UI().GetPanel(UIPanelType::Gene)->GetCloseTime(), 0.0f);
    // Long enough to pass the sweeps at 60, 120, 180 and 240, so surviving is not a matter of
    // timing.
    StepTo(250);
    EXPECT_NE(UI().GetPanel(UIPanelType::Gene), nullptr);
}

TEST_F(UISystemTest, AnImmediateCloseDestroysAShowingPanelAndOnlyRestampsAHiddenOne) {
    StepTo(5);
    ProbePanel* panel = Open(UIPanelType::Gene);
    UI().ClosePanel(UIPanelType::Gene, false);
    StepTo(20);
    // The immediate flag makes no difference for a panel that is already hidden: its close time
    // moves from 5 to 20 and it stays cached.
    UI().ClosePanel(UIPanelType::Gene, true);
    EXPECT_EQ(UI().GetPanel(UIPanelType::Gene), panel);
    EXPECT_FLOAT_EQ(panel->GetCloseTime(), 20.0f);
    EXPECT_EQ(Count("Gene destroy"), 0);

    // Showing it again first is what lets the next immediate close destroy it.
    Open(UIPanelType::Gene);
    platform::WeakRef<GameObject> node = panel->GetGameObject();
    UI().ClosePanel(UIPanelType::Gene, true);
    EXPECT_EQ(UI().GetPanel(UIPanelType::Gene), nullptr);
    EXPECT_EQ(gLog.back(), "Gene destroy");
    EXPECT_EQ(GameObjectPool::FindPool("Prefab/UI/" + TemplateOf(UIPanelType::Gene)), nullptr);
    StepFrames(1, kStep);
    EXPECT_FALSE(node);
    // Closing what is gone does nothing.
    UI().ClosePanel(UIPanelType::Gene, true);
}

TEST_F(UISystemTest, APanelDestroyedFromItsOwnCodeLivesOnUntilTheNextFrame) {
    ProbePanel::destroyFromRefresh = true;
    Open(UIPanelType::Gene);
    EXPECT_EQ(gLog.back(), "Gene still here");
    // The manager forgets the panel at once, while the object itself is held until the next frame.
    // That is why one probe is still counted here and none after the step.
    EXPECT_EQ(UI().GetPanel(UIPanelType::Gene), nullptr);
    EXPECT_EQ(gLiveProbes, 1);
    StepFrames(1, kStep);
    EXPECT_EQ(gLiveProbes, 0);
}

TEST_F(UISystemTest, APanelClosedWhileItIsBoundStaysHiddenAndUnrefreshed) {
    StepTo(3);
    ProbePanel::closeWhileBinding = true;
    ProbePanel* panel = Open(UIPanelType::Gene, 7);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->arg, 0) << "no argument";
    // There is no unregister line either: the panel was never registered, so closing it has
    // nothing to undo.
    EXPECT_EQ(gLog, std::vector<std::string>{"Gene init"}) << "neither shown nor refreshed";

    // It is cached: the next opening shows it without binding it again.
    ProbePanel::closeWhileBinding = false;
    EXPECT_EQ(Open(UIPanelType::Gene, 8), panel);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Gene init", "Gene register", "Gene refresh 8"}));
    // The first place in Normal, so the opening that was cut short left no entry behind in the
    // layer.
    EXPECT_EQ(Order(UIPanelType::Gene), 1000);
}

TEST_F(UISystemTest, ATemplateThatCannotBeMadeLeavesNothingAndIsTriedAgain) {
    UIConfig::AddPanelConfig<ProbePanel>(UIPanelType::Relics, UILayer::Normal, "Test/Missing");
    // The second attempt shows that a failure is not remembered: it has to log the same errors
    // again rather than return early.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Log::Capture log;
        EXPECT_EQ(UI().OpenPanel(UIPanelType::Relics), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "get go error: Prefab/UI/Test/Missing"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Relics did not open"));
        EXPECT_EQ(UI().GetPanel(UIPanelType::Relics), nullptr);
        EXPECT_EQ(gLiveProbes, 0);
    }
    // Once the template is there, the type opens.
    Write("Test/Missing", R"({"name": "Probe", "rect": {}})");
    EXPECT_NE(UI().OpenPanel(UIPanelType::Relics), nullptr);
}

TEST_F(UISystemTest, AnArgumentOfAnotherTypeIsLoggedAndNeitherSetNorRefreshed) {
    Open(UIPanelType::Gene, 5);
    gLog.clear();
    Log::Capture log;
    // The panel is returned although the argument was refused, so a result that is not null does
    // not prove that the argument arrived.
    IUIPanel<>* panel = UI().OpenPanel(UIPanelType::Gene, std::string("five"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gene takes no argument of type"));
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(dynamic_cast<ProbePanel*>(panel)->arg, 5);
}

TEST_F(UISystemTest, APanelClosesItselfThroughTheManager) {
    ProbePanel* panel = Open(UIPanelType::Gene);
    panel->ClickClose();  // no box of its own: at once
    // Hidden, not destroyed: the panel and its node can still be used on the next line.
    EXPECT_FALSE(UI().IsShowing(UIPanelType::Gene));
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(UISystemTest, AScenePanelIsTheBehaviourOnItsTemplate) {
    // The final true marks a panel class that is a component on the template's node instead of an
    // object created beside it.
    UIConfig::AddPanelConfig<TestScenePanel>(UIPanelType::ScenePanel, UILayer::Normal, "Test/Scene",
                                             true);
    IUIPanel<>* panel = UI().OpenPanel(UIPanelType::ScenePanel, 3);
    auto* scene = dynamic_cast<TestScenePanel*>(panel);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(panel->GetGameObject()->Name(), "TestScenePanel");
    EXPECT_EQ(panel->GetSortingOrder(), 1000);
    EXPECT_TRUE(UI().IsShowing(UIPanelType::ScenePanel));
    EXPECT_EQ(scene->arg, 3);
    EXPECT_EQ(gLog.front(), "scene init");
    EXPECT_EQ(gLog.back(), "scene refresh 3");

    UI().ClosePanel(UIPanelType::ScenePanel, true);
    EXPECT_EQ(UI().GetPanel(UIPanelType::ScenePanel), nullptr);
    // Lets the destroyed node go before the type is opened again, which must then work from the
    // template as it did the first time.
    StepFrames(1, kStep);
    EXPECT_NE(UI().OpenPanel(UIPanelType::ScenePanel, 4), nullptr);
}

TEST_F(UISystemTest, OpenPanelAsyncEndsOnceThePanelShows) {
    // No frame is stepped, so the task has to be complete by the time the call returns.
    platform::Task<> task = UI().OpenPanelAsync(UIPanelType::Gene);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(UI().IsShowing(UIPanelType::Gene));
}

}  // namespace
