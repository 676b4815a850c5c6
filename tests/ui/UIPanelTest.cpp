/*
 * Runs panels on a UISystem and its root to check the background each one gets, what a tap on it
 * does, the scaling of the box on opening and closing, the panel interface with its typed
 * argument, and panels that live on their node as a behaviour. The fixture's Open repeats the
 * binding steps in a fixed order, and the tests then advance time themselves with StepFrames and
 * StepSeconds. Hooks and closings are recorded in two shared lists, which are emptied before each
 * test. Global::UI has to point to a live system for as long as a test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/SceneBaseComp.h"
#include "ui/UIBasePanel.h"
#include "ui/UIClickListener.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

// The unnamed namespace keeps this apart from the list of the same name in the component tests.
std::vector<std::string> gLog;
// The panels whose Close ran, in order (the manager itself is tested with UISystem).
std::vector<UIPanelType> gClosed;

// The case table fills these by position, so the order of the fields matters: {false, true} means
// not black, but closing on a tap.
struct Overrides {
    // Empty leaves the choice to the panel's own default, which depends on the layer. That differs
    // from false, which turns black off on any layer.
    std::optional<bool> black;
    bool close = false;
    bool clickBlack = true;
    bool penetrate = false;
};

// A panel whose background choices are given, with a box named "Box" when its template has one.
class TestPanel : public UIBasePanel<> {
public:
    explicit TestPanel(Overrides o = {}) : _o(o) {}

    using UIPanel::GoBlackBg;
    using UIPanel::InitBackgroundSize;
    using UIPanel::OnClickClose;
    using UIBasePanel<>::TweenScale;

    void OnRefresh() override {
        gLog.push_back("refresh");
        // Without a box the target is null, and TweenScale then does nothing.
        TweenScale(BgItem.Get(), 1, kBoxTweenSeconds, nullptr);
    }

protected:
    void InitProperties() override {
        gLog.push_back("init");
        // Without a "Box" node BgItem stays unset, and the panel later closes with no shrinking
        // first.
        if (GameObject* box = FindGameObject("Box")) {
            BgItem = box->GetRectTransform();
            // A time of 0 collapses the box at once, so it does not appear at full size before the
            // refresh starts to grow it.
            TweenScale(BgItem.Get(), 0, 0, nullptr);
        }
    }
    void RegisterEvents() override { gLog.push_back("register"); }
    void UnregisterEvents() override { gLog.push_back("unregister"); }
    void Close() override {
        // Recorded before the base runs, so the type is noted whatever the base call does to the
        // panel.
        gClosed.push_back(PanelType);
        UIBasePanel<>::Close();
    }
    bool IsBlackBg() const override { return _o.black.value_or(UIPanel::IsBlackBg()); }
    bool IsBgClose() const override { return _o.close; }
    bool IsClickBlackBg() const override { return _o.clickBlack; }
    bool IsPenetrate() const override { return _o.penetrate; }

private:
    Overrides _o;
};

class UIPanelTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        gLog.clear();
        gClosed.clear();
        _ui = std::make_unique<UISystem>();
        // A plain pointer to the system that the fixture owns.
        Global::UI = _ui.get();
        _root = _ui->uiRoot();
        // A fatal failure in SetUp keeps the test body from running, so tests can use the root
        // without checking it.
        ASSERT_NE(_root, nullptr);
    }
    void TearDown() override {
        // Cleared here because the system itself is destroyed later, together with the fixture,
        // and the global would then dangle.
        Global::UI = nullptr;
        UIFrameworkTest::TearDown();
    }

    // As the panel manager binds a panel: its node on its layer with its own canvas, bound, given
    // its background, then shown.
    template <typename P>
    std::shared_ptr<P> Open(std::shared_ptr<P> panel, UILayer layer, UIPanelType type,
                            bool withBox = false, int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI("Panel");
        // The box has to exist before SetGameObject, because binding runs InitProperties, which
        // looks for it.
        if (withBox) MakeTarget("Box", go, {0, 0}, {600, 400});
        IUIPanel<>& p = *panel;
        p.SetPanelType(type);
        p.SetLayer(layer);
        p.SetCanvas(_root->InitPanelCanvas(go, layer));
        p.SetGameObject(go);
        // Comes after the layer and the node are set, since the layer decides on the background
        // and the node receives it.
        p.UICheckBlackBg();
        p.SetSortingOrder(sortingOrder);
        p.SetIsShowing(true);
        // OnUIRefresh is not called in these steps, so a box stays at scale 0 until a test
        // refreshes or scales it.
        p.EnableUI();
        p.SetActive(true);
        StepFrames(1);
        return panel;
    }

    static const std::vector<UIPanelType>& Closed() { return gClosed; }

    UIRoot* _root = nullptr;

private:
    std::unique_ptr<UISystem> _ui;
};

TEST_F(UIPanelTest, TheBackgroundFollowsTheLayerAndTheOverrides) {
    // The last four fields are the expected results: whether a background is made, its opacity,
    // whether it takes touches, and whether a tap on it closes the panel.
    struct Case {
        const char* name;
        UILayer layer;
        Overrides o;
        bool made;
        float alpha;
        bool catches;
        bool closes;
    };
    // A background is made when it is black, closes on a tap or penetrates. Only a black one gets
    // an opacity of 0.8; the others are clear but still catch touches. With clickBlack off, the
    // black image is drawn and touches go through it.
    const Case cases[] = {
        {"Normal", UILayer::Normal, {}, true, 0.8f, true, false},
        {"Top", UILayer::Top, {}, true, 0.8f, true, false},
        {"Background", UILayer::Background, {}, false, 0, false, false},
        {"not black", UILayer::Normal, {false}, false, 0, false, false},
        {"closes, not black", UILayer::Normal, {false, true}, true, 0.0f, true, true},
        {"black and closes", UILayer::Top, {true, true}, true, 0.8f, true, true},
        {"passes touches", UILayer::Normal, {std::nullopt, false, false}, true, 0.8f, false, false},
        {"penetrate",
         UILayer::Background,
         {std::nullopt, false, true, true},
         true,
         0.0f,
         true,
         false},
    };
    // Behind every case, a full-screen target on the background layer.
    GameObject* behindGo = GameObject::CreateUI("Behind");
    // Order 0 against the 1000 given to each panel below, so this target is hit only when the
    // panel lets the touch through.
    _root->InitPanelCanvas(behindGo, UILayer::Background)->SetSortingOrder(0);
    GameObject* behind = MakeTarget("Full", behindGo, {0, 0}, {1080, 1920});
    StepSeconds(1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = Open(std::make_shared<TestPanel>(c.o), c.layer, UIPanelType::Bag,
                          /*withBox=*/true, 1000);
        GameObject* node = panel->GetGameObject();
        GameObject* bg = panel->GoBlackBg();
        if (!c.made) {
            EXPECT_EQ(bg, nullptr);
            EXPECT_EQ(node->Find("BlackBg"), nullptr);
        } else {
            ASSERT_NE(bg, nullptr);
            EXPECT_EQ(bg->Name(), "BlackBg");
            EXPECT_EQ(node->GetChild(0), bg);  // drawn behind the box
            Image* image = bg->GetComponent<Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetColor(), Color(0, 0, 0, c.alpha));
            EXPECT_EQ(image->RaycastTarget(), c.catches);
            RectTransform* r = bg->GetRectTransform();
            EXPECT_EQ(r->AnchorMin(), Vector2(0, 0));
            EXPECT_EQ(r->AnchorMax(), Vector2(1, 1));
            EXPECT_EQ(r->SizeDelta(), Vector2(1080, 1920));
            // The anchors stretch the rectangle over its parent, and the size delta is added to
            // that: 1080 + 1080 = 2160 and 1920 + 1920 = 3840.
            EXPECT_EQ(r->GetRect().Size(), Vector2(2160, 3840));
            EXPECT_EQ(bg->GetComponent<UIClickListener>() != nullptr, c.closes);
        }
        // A touch beside the box lands on the background when it catches, else behind it.
        GameObject* hit = EventSystem::Raycast({100, 100});
        EXPECT_EQ(hit, c.catches ? bg : behind);

        // The list is not emptied between cases, so only the growth since this point counts for
        // the case.
        size_t before = Closed().size();
        StepSeconds(1);
        Tap({100, 100});
        // Longer than the 0.3 s the box takes to shrink, so a tap that closes has reached Close by
        // now.
        StepSeconds(0.5f);
        EXPECT_EQ(Closed().size() - before, c.closes ? 1u : 0u);
        // Takes the panel's node out of the scene, so it cannot catch the touches of the next
        // case.
        GameObject::DestroyImmediate(node);
    }
}

TEST_F(UIPanelTest, ABoxShrinksForThreeTenthsOfASecondBeforeThePanelCloses) {
    auto panel = Open(std::make_shared<TestPanel>(), UILayer::Normal, UIPanelType::Gene, true);
    RectTransform* box = panel->GetGameObject()->Find("Box")->GetRectTransform();
    // Collapsed when bound; the opening's refresh grows it to full size in 0.3 s.
    EXPECT_EQ(gLog, (std::vector<std::string>{"init", "register"}));
    panel->OnUIRefresh();
    StepSeconds(0.35f);
    EXPECT_EQ(box->LocalScale(), Vector3(1, 1, 1));

    panel->OnClickClose();
    // At 0.25 s of 0.3 s the box is still shrinking and nothing has closed. The further 0.1 s
    // brings the total to 0.35 s, past the end, where Close runs once.
    StepSeconds(0.25f);
    EXPECT_TRUE(Closed().empty());
    EXPECT_NE(box->LocalScale().x, 0.0f);
    StepSeconds(0.1f);
    ASSERT_EQ(Closed().size(), 1u);
    EXPECT_EQ(Closed()[0], UIPanelType::Gene);
    EXPECT_EQ(box->LocalScale(), Vector3(0, 0, 0));
}

TEST_F(UIPanelTest, APanelWithoutABoxClosesAtOnce) {
    auto panel = Open(std::make_shared<TestPanel>(), UILayer::Top, UIPanelType::BattleSettings);
    // No frame is stepped between the click and the check, so Close has to run within the call
    // itself.
    panel->OnClickClose();
    ASSERT_EQ(Closed().size(), 1u);
    EXPECT_EQ(Closed()[0], UIPanelType::BattleSettings);
}

TEST_F(UIPanelTest, AClosingBoxOfAPanelThatIsGoneClosesNothing) {
    auto panel = Open(std::make_shared<TestPanel>(), UILayer::Normal, UIPanelType::Gene, true);
    panel->OnClickClose();
    StepSeconds(0.1f);
    // This was the last reference, so the panel is destroyed with its shrink under way. When the
    // remaining time runs out, the end of the tween must not reach the panel.
    panel.reset();  // the node stays, as when the manager let go of the panel
    StepSeconds(0.5f);
    EXPECT_TRUE(Closed().empty());
}

TEST_F(UIPanelTest, TweenScaleEasesOutAndRunsItsActionAtTheEnd) {
    auto panel = Open(std::make_shared<TestPanel>(), UILayer::Normal, UIPanelType::Gene, true);
    RectTransform* box = panel->GetGameObject()->Find("Box")->GetRectTransform();
    EXPECT_EQ(box->LocalScale(), Vector3(0, 0, 0));
    int done = 0;
    panel->TweenScale(box, 1, 0.3f, [&] { ++done; });
    float peak = 0;
    // The tween has to be running still after 17 frames and finished by 19. The action must not
    // run early, not even when the scale first passes 1 on its overshoot.
    for (int i = 0; i < 17; ++i) {
        StepFrames(1);
        peak = std::max(peak, box->LocalScale().x);
        EXPECT_EQ(done, 0);
    }
    StepFrames(2);
    EXPECT_GT(peak, 1.0f);  // out-back overshoots before it settles
    EXPECT_EQ(box->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(done, 1);

    // A time of 0 jumps to the end and runs the action at once.
    panel->TweenScale(box, 0.5f, 0, [&] { ++done; });
    EXPECT_EQ(box->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(done, 2);
    // Without a rectangle the action is dropped too, not run at once, so the count stays at 2.
    panel->TweenScale(nullptr, 1, 0.3f, [&] { ++done; });
    StepSeconds(0.5f);
    EXPECT_EQ(done, 2);
}

TEST_F(UIPanelTest, ThePanelInterfaceReachesTheViewAndItsCanvas) {
    auto panel = std::make_shared<TestPanel>();
    IUIPanel<>& p = *panel;
    GameObject* go = GameObject::CreateUI("Panel");
    // A null node is ignored: nothing is bound, so InitProperties does not run.
    p.SetGameObject(nullptr);
    EXPECT_TRUE(gLog.empty());
    Canvas* canvas = _root->InitPanelCanvas(go, UILayer::Normal);
    p.SetCanvas(canvas);
    EXPECT_EQ(p.GetSortingOrder(), canvas->SortingOrder());
    // The order is kept on the canvas, so it is set and read through the canvas given just before.
    p.SetSortingOrder(1200);
    EXPECT_EQ(canvas->SortingOrder(), 1200);
    EXPECT_EQ(p.GetCanvas(), canvas);

    // Passing a real node binds the view, which runs InitProperties once; the enabling further
    // down does not repeat it.
    p.SetGameObject(go);
    EXPECT_EQ(p.GetGameObject(), go);
    EXPECT_EQ(gLog, std::vector<std::string>{"init"});
    p.EnableUI();
    // This panel has no box, so the refresh is logged and its tween has nothing to scale.
    p.OnUIRefresh();
    p.DisableUI();
    EXPECT_EQ(gLog, (std::vector<std::string>{"init", "register", "refresh", "unregister"}));
    p.SetActive(false);
    EXPECT_FALSE(go->ActiveSelf());
    // Enabling never touches the node's flag.
    p.EnableUI();
    EXPECT_FALSE(go->ActiveSelf());

    EXPECT_FALSE(p.IsShowing());
    EXPECT_FALSE(p.IsLoading());
    EXPECT_EQ(p.GetCloseTime(), 0.0f);
    p.SetCloseTime(12.5f);
    EXPECT_EQ(panel->CloseTime, 12.5f);
    EXPECT_EQ(panel->LayerInterval(), 0);
}

struct RecordArg {
    int id = 0;
    std::string title;
};

class ArgPanel : public UIBasePanel<RecordArg> {};

TEST_F(UIPanelTest, AnArgumentIsCopiedAndStaysUntilItIsSetAgain) {
    auto panel = std::make_shared<ArgPanel>();
    IUIPanel<>* base = panel.get();
    // Code that holds only the untyped interface reaches the argument through this cast. A
    // different argument type gives null instead of a mismatched view.
    auto* typed = dynamic_cast<IUIPanel<RecordArg>*>(base);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(dynamic_cast<IUIPanel<int>*>(base), nullptr);
    EXPECT_EQ(typed->GetArg().id, 0);

    RecordArg arg{7, "relics"};
    typed->SetArg(arg);
    // Changes only the caller's copy; the panel still holds "relics".
    arg.title = "changed";
    EXPECT_EQ(panel->arg.title, "relics");
    EXPECT_EQ(typed->GetArg().id, 7);
}

TEST_F(UIPanelTest, TheBackgroundSizeWidensANarrowRectangleOnly) {
    auto panel = Open(std::make_shared<TestPanel>(), UILayer::Normal, UIPanelType::Gene, true);
    RectTransform* box = panel->GetGameObject()->Find("Box")->GetRectTransform();
    // The box is 600 by 400. Its width is raised to 1080 and its height is left alone, while the
    // 1500 set further down is already wider and stays.
    panel->InitBackgroundSize("Box");
    EXPECT_EQ(box->SizeDelta(), Vector2(1080, 400));
    box->SetSizeDelta({1500, 300});
    panel->InitBackgroundSize("Box");
    EXPECT_EQ(box->SizeDelta(), Vector2(1500, 300));
    // A name that matches no node must be passed over quietly.
    panel->InitBackgroundSize("Nowhere");
}

// A panel that lives on its node as a behaviour.
class ScenePanel : public SceneBaseComp<int> {
public:
    void Close() override {
        gClosed.push_back(mUIPanelType);
        SceneBaseComp<int>::Close();
    }
    // Logs the argument as well, so the test can see which value was in place when the refresh
    // ran.
    void OnRefresh() override { gLog.push_back("refresh " + std::to_string(arg)); }

protected:
    void InitProperties() override { gLog.push_back("init"); }
    void RegisterEvents() override { gLog.push_back("register"); }
    void UnregisterEvents() override { gLog.push_back("unregister"); }
};

TEST_F(UIPanelTest, AScenePanelIsDrivenByItsBehaviourHooks) {
    GameObject* go = GameObject::CreateUI("Scene");
    // Made inactive before the component is added, so the hooks wait until the node is switched
    // on. That leaves time to set the argument, and the first refresh already sees 3.
    go->SetActive(false);
    ScenePanel* panel = go->AddComponent<ScenePanel>();
    IUIPanel<>& p = *panel;
    EXPECT_EQ(p.GetGameObject(), go);
    // The node is the one the behaviour sits on, and passing null does not detach it.
    p.SetGameObject(nullptr);
    EXPECT_EQ(p.GetGameObject(), go);
    panel->SetArg(3);
    go->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"init", "register", "refresh 3"}));

    gLog.clear();
    // Works the behaviour's own enabled flag. Turning it back on registers and refreshes, and the
    // explicit refresh adds the second "refresh 3"; "init" does not come again.
    p.DisableUI();
    EXPECT_FALSE(panel->Enabled());
    p.EnableUI();
    p.OnUIRefresh();
    EXPECT_EQ(gLog, (std::vector<std::string>{"unregister", "register", "refresh 3", "refresh 3"}));

    // Neither call adds a child or removes the node, which is still used below.
    p.DestroyUI();
    p.UICheckBlackBg();
    EXPECT_EQ(go->ChildCount(), 0);
    p.SetActive(false);
    EXPECT_FALSE(go->ActiveSelf());
    // The type set through the interface is the one that Close reads from mUIPanelType.
    p.SetPanelType(UIPanelType::SceneSelectSkill);
    panel->Close();
    ASSERT_EQ(Closed().size(), 1u);
    EXPECT_EQ(Closed()[0], UIPanelType::SceneSelectSkill);
}

}  // namespace
