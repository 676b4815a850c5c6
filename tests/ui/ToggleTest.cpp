// Single toggles, tab rows and view groups joined into tab views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/TestItems.h"
#include "ui/UIDuplicateKeyError.h"
#include "ui/UIToggleComp.h"
#include "ui/UIToggleGroupComp.h"
#include "ui/UIToggleViewComp.h"

namespace {

using namespace platform;
using ui_test::Host;

// The last part of the path is the name the created node carries, and so the name that shows up in
// gLog.
const std::string kSkills = "Prefab/UI/TestView/Skills";
const std::string kGenes = "Prefab/UI/TestView/Genes";

// Global because the tab views are created by their type inside the component under test, which
// leaves no place to hand them a list of the test's own. SetUp clears it for each test.
std::vector<std::string> gLog;

// A tab's view that records when it registers and removes its handlers.
class TabView : public UIBaseView {
protected:
    void RegisterEvents() override { gLog.push_back("register " + gameObject.Get()->Name()); }
    void UnregisterEvents() override {
        gLog.push_back("unregister " + gameObject.Get()->Name());
    }
};
// A view type that is not used in any configuration; asking for a view as this type must fail.
class OtherView : public UIBaseView {};

// Sets up a canvas, a host and the view templates, and builds tabs in the node layout the toggle
// components look for: a "Normal" and a "Select" child.
class ToggleTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        gLog.clear();
        Paths::SetAssetRoot(ui_test::FixtureRoot());
        // The view types are registered with the factory before any test can switch to a tab.
        TypeFactory<ObjectPoolItem>::Register<TabView>("TabView");
        TypeFactory<ObjectPoolItem>::Register<OtherView>("OtherView");
        _canvas = MakeCanvas();
        StepFrames(1);
        _host = ObjectPool::Get<Host>();
        _host->Awake(_canvas);
    }
    void TearDown() override {
        _host.reset();
        UIFrameworkTest::TearDown();
        Paths::SetAssetRoot(Paths::DefaultAssetRoot());
    }

    // A tab node at x with its two looks, and a label in the "Normal" look.
    GameObject* MakeTab(const std::string& name, GameObject* parent, float x) {
        GameObject* tab = MakeTarget(name, parent, {x, 0}, {100, 100});
        GameObject* normal = MakeTarget("Normal", tab, {0, 0}, {100, 100});
        MakeTarget("Select", tab, {0, 0}, {100, 100});
        GameObject::CreateUI("Label", normal)->AddComponent<Text>();
        return tab;
    }

    // A row of tabs 150 apart, the first at the screen's centre.
    UIToggleGroupComp* MakeRow(int tabs) {
        GameObject* row = GameObject::CreateUI("Row", _canvas);
        // The tabs are made before the component is added, since it binds the children it finds at
        // that moment.
        for (int i = 0; i < tabs; ++i) MakeTab("Tab" + std::to_string(i), row, 150.0f * i);
        auto* group = _host->AddComp<UIToggleGroupComp>(row);
        group->OnValueChanged = [this](int i) { _changes.push_back(i); };
        return group;
    }

    // Repeats the spacing used by MakeRow; the two must change together.
    static Vector2 TabAt(int i) { return kScreenCentre + Vector2{150.0f * i, 0}; }

    // Which tabs show their selected look.
    static std::vector<bool> Selected(const UIToggleGroupComp& group) {
        std::vector<bool> selected;
        const GameObject* row = group.gameObject.Get();
        for (int i = 0; i < row->ChildCount(); ++i) {
            const GameObject* tab = row->GetChild(i);
            // Exactly one of the two looks may be visible. Checking it here covers each tab in
            // every test that asks for the selection.
            EXPECT_NE(tab->Find("Normal")->ActiveSelf(), tab->Find("Select")->ActiveSelf());
            selected.push_back(tab->Find("Select")->ActiveSelf());
        }
        return selected;
    }

    GameObject* _canvas = nullptr;
    std::shared_ptr<Host> _host;
    std::vector<int> _changes;
};

TEST_F(ToggleTest, ASingleToggleFlipsItsStateAndLooksOnEachClickAndReportsIt) {
    MakeTab("Music", _canvas, 0);
    std::vector<bool> heard;
    UIToggleComp* toggle = _host->AddToggleComp("Music", [&](bool on) { heard.push_back(on); });
    ASSERT_NE(toggle, nullptr);
    GameObject* node = toggle->gameObject.Get();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(node->Find("Normal")->ActiveSelf());
    EXPECT_FALSE(node->Find("Select")->ActiveSelf());

    Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(node->Find("Select")->ActiveSelf());
    EXPECT_FALSE(node->Find("Normal")->ActiveSelf());
    // Follows the first tap with no time stepped and still counts, so a toggle does not debounce
    // its clicks as the click listener does.
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(node->Find("Normal")->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    toggle->SetIsOn(true);
    EXPECT_TRUE(node->Find("Select")->ActiveSelf());
    EXPECT_EQ(heard.size(), 2u) << "SetIsOn reports nothing";
    // A name that matches no node gives null and no component.
    EXPECT_EQ(_host->AddToggleComp("Missing", [](bool) {}), nullptr);
}

TEST_F(ToggleTest, ARowSelectsOneTabAtATimeAndAClickOnTheCurrentTabDoesNothing) {
    UIToggleGroupComp* group = MakeRow(3);
    // Binding renames the tab from "Tab2" to "2", its index.
    EXPECT_EQ(group->gameObject.Get()->GetChild(2)->Name(), "2");
    EXPECT_EQ(group->CurrentIndex, -1);
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, false}));

    group->SetIndex(1);
    // Choosing the current tab again is refused, so just one change is recorded.
    group->SetIndex(1);
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(_changes, (std::vector<int>{1}));

    Tap(TabAt(2));
    Tap(TabAt(2));
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(_changes, (std::vector<int>{1, 2}));

    group->OnToggleChanged(group->gameObject.Get()->GetChild(0));
    // A node that is not one of the row's tabs is ignored: the index stays 0 and nothing is
    // reported.
    group->OnToggleChanged(GameObject::CreateUI("x", _canvas));
    EXPECT_EQ(group->CurrentIndex, 0);
    EXPECT_EQ(_changes, (std::vector<int>{1, 2, 0}));
}

TEST_F(ToggleTest, ARefusingConditionBlocksItsTabAndDisablingForgetsTheCurrentTab) {
    UIToggleGroupComp* group = MakeRow(3);
    // The condition compares with CurrentIndex itself, so it refuses a repeat of the current tab
    // as well as tab 2.
    group->onChangeCondition = [group](int i) { return i != 2 && i != group->CurrentIndex; };
    group->SetIndex(0);
    Tap(TabAt(2));
    // A refused tap changes neither the looks nor the index, and it is not reported.
    EXPECT_EQ(Selected(*group), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(_changes, (std::vector<int>{0}));

    group->Disable();
    EXPECT_EQ(group->CurrentIndex, -1);
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, false}));
    group->Enable();
    // Disable has set the index back to -1, so tab 0 passes the condition again and gives a second
    // report.
    group->SetIndex(0);
    EXPECT_EQ(_changes, (std::vector<int>{0, 0})) << "the same tab reports again";

    // An index without a toggle still becomes current.
    group->onChangeCondition = nullptr;
    group->SetIndex(7);
    EXPECT_EQ(group->CurrentIndex, 7);
    // The row has three tabs, so index 7 has none to light up, but tab 0 still loses its selected
    // look.
    EXPECT_EQ(Selected(*group), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleTest, ToggleNamesLabelTheFirstTabsAndHideTheRest) {
    UIToggleGroupComp* group = MakeRow(4);
    // Two names for four tabs: the names go to tabs 0 and 1 in order, and tabs 2 and 3 are hidden.
    group->SetToggleNames({"技能", "装备"});
    const GameObject* row = group->gameObject.Get();
    EXPECT_EQ(row->GetChild(0)->Find("Normal/Label")->GetComponent<Text>()->GetText(), "技能");
    EXPECT_EQ(row->GetChild(1)->Find("Normal/Label")->GetComponent<Text>()->GetText(), "装备");
    EXPECT_TRUE(row->GetChild(1)->ActiveSelf());
    EXPECT_FALSE(row->GetChild(2)->ActiveSelf());
    EXPECT_FALSE(row->GetChild(3)->ActiveSelf());
    // A tab hidden for want of a name can be shown again by its index.
    group->SetActive(3, true);
    EXPECT_TRUE(row->GetChild(3)->ActiveSelf());
    // An index outside the row is ignored.
    group->SetActive(9, true);
}

TEST_F(ToggleTest, ATabViewMakesEachViewOnceFromItsTemplateAndKeepsItHiddenWhileAnotherShows) {
    UIToggleGroupComp* group = MakeRow(3);
    GameObject* area = GameObject::CreateUI("Views", _canvas);
    auto* tabs = _host->AddComp<UIToggleViewComp>(area);
    std::vector<std::string> created;
    std::vector<int> changed;
    // Init ties the views to the tab row. The first callback runs when a view has been made, the
    // second when another view is shown.
    tabs->Init(group, [&](UIBaseView* v) { created.push_back(v->gameObject.Get()->Name()); },
               [&](int i) { changed.push_back(i); });
    // The order of these calls sets the tab a view belongs to: Skills goes to tab 0 and Genes to
    // tab 1. Tab 2 is left without a view.
    tabs->AddViewConfig<TabView>(kSkills);
    tabs->AddViewConfig<TabView>(kGenes);
    // The template path is the key of a view, so the same path cannot be configured twice, even
    // with the same type.
    EXPECT_THROW(tabs->AddViewConfig<TabView>(kSkills), UIDuplicateKeyError);

    // Starting with the second tab shows that a view is made when first selected and not in the
    // order of configuration.
    group->SetIndex(1);
    auto* genes = tabs->GetView<TabView>(1);
    ASSERT_NE(genes, nullptr);
    EXPECT_EQ(tabs->GetSelectView<TabView>(), genes);
    EXPECT_EQ(genes->gameObject.Get()->Parent(), area) << "stretched over the group's node";
    EXPECT_EQ(tabs->GetView<TabView>(0), nullptr) << "not made yet";

    group->SetIndex(0);
    group->SetIndex(1);
    EXPECT_EQ(tabs->GetView<TabView>(1), genes);
    // Two creations for three tab changes: the return to tab 1 reuses its view.
    EXPECT_EQ(created, (std::vector<std::string>{"Genes", "Skills"}));
    EXPECT_EQ(changed, (std::vector<int>{1, 0, 1}));
    // Index 1 registers Genes, index 0 unregisters Genes and then registers Skills, and index 1
    // reverses that. The old view lets go of its handlers before the new one takes its own, so two
    // tabs do not listen at once.
    EXPECT_EQ(gLog, (std::vector<std::string>{"register Genes", "unregister Genes",
                                              "register Skills", "unregister Skills",
                                              "register Genes"}));
    EXPECT_FALSE(tabs->GetView<TabView>(0)->gameObject.Get()->ActiveSelf());
    EXPECT_TRUE(genes->gameObject.Get()->ActiveSelf());
    // The view at tab 1 exists but is a TabView. A wrong type throws, while a view not yet made
    // gives null.
    EXPECT_THROW(tabs->GetView<OtherView>(1), InvalidCastError);

    // A tab without a view changes nothing; a disabled group hides its view.
    group->SetIndex(2);
    // The three changes recorded before stay the only ones, so the change callback is tied to a
    // view being shown and not to the tab.
    EXPECT_EQ(changed.size(), 3u);
    tabs->Disable();
    EXPECT_FALSE(genes->gameObject.Get()->ActiveSelf());
}

TEST_F(ToggleTest, AViewWhoseTemplateIsMissingOrWhoseTypeIsNoViewLeavesNoneCurrent) {
    GameObject* area = GameObject::CreateUI("Views", _canvas);
    // Here the view group is used without a tab row, and its views are chosen by template path
    // instead of by index.
    auto* views = _host->AddComp<UIViewGroupComp>(area);
    views->AddViewConfig(kSkills, typeid(TabView));
    views->AddViewConfig("Prefab/UI/TestView/Missing", typeid(TabView));
    // A type that is not a view is accepted when configured; the failure shows when the view is
    // selected.
    views->AddViewConfig(kGenes, typeid(UIBaseComp));
    views->SetIndex(kSkills);
    ASSERT_NE(views->CurrentView(), nullptr);

    Log::Capture log;
    views->SetIndex("Prefab/UI/TestView/Missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get go error: Prefab/UI/TestView/Missing"));
    EXPECT_EQ(views->CurrentView(), nullptr);
    // The previous view was hidden before the new one failed to load, so nothing is on screen, but
    // it is kept and can still be fetched.
    EXPECT_FALSE(views->GetView<TabView>(kSkills)->gameObject.Get()->ActiveSelf());

    views->SetIndex(kGenes);
    EXPECT_EQ(views->CurrentView(), nullptr);
    // The template for this path exists; it is the type that prevents the view, and no view is
    // stored for the path.
    EXPECT_EQ(views->GetView<TabView>(kGenes), nullptr);

    // Destroy destroys the views and clears their template pools.
    views->Destroy();
    EXPECT_EQ(GameObjectPool::FindPool(kSkills), nullptr);
}

}  // namespace
