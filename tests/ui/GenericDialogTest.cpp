// The message box, the toast and the explanation dialog, opened through the panel manager on
// their shipped templates, and worked by taps as the player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Observable.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UIClickListener.h"
#include "ui/UIConfig.h"
#include "ui/UIMsgBoxInfo.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"
#include "ui/UITipsContentPanel.h"

namespace {

using namespace platform;

// The one sound key that ClickPlaying asks about, so every click check in these tests depends on
// this exact path.
const std::string kClick = "Sound/Click/ClickBtn";

// The tests share one UISystem, reached through UI(), and look nodes up afresh by panel type and
// path instead of keeping a panel. What a test sees is therefore the panel as it stands after the
// last StepSeconds, which is what moves the tweens and timers forward.
class GenericDialogTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        GameObject* sound = GameObject::Create("SoundManager");
        // The object stays inactive until useSameSM is set, so the manager already has that value
        // when it first becomes active.
        sound->SetActive(false);
        sound->AddComponent<AudioListener>();
        sound->AddComponent<SoundManager>()->useSameSM = true;
        sound->SetActive(true);
        _ui = std::make_unique<UISystem>();
        // Global::UI is a bare pointer to what _ui owns, so it is valid only between here and
        // TearDown.
        Global::UI = _ui.get();
        // Past the buttons' first half second.
        StepSeconds(1);
    }
    void TearDown() override {
        // The global pointer is cleared before the UISystem is destroyed, so nothing can reach a
        // dying object through it. The base fixture goes last because the UISystem was built on
        // top of it.
        Global::UI = nullptr;
        _ui.reset();
        UIFrameworkTest::TearDown();
    }

    UISystem& UI() { return *_ui; }

    // The path is relative to the panel's root, and an empty one gives the root itself. A panel
    // that GetPanel does not find gives null, so a test that expects a node asserts on it before
    // using it.
    GameObject* Node(UIPanelType type, const std::string& path = {}) {
        IUIPanel<>* panel = UI().GetPanel(type);
        if (panel == nullptr) return nullptr;
        GameObject* root = panel->GetGameObject();
        return path.empty() ? root : root->Find(path);
    }

    // Both the node and its Text are dereferenced unchecked, so the panel must exist and the path
    // must name a text node.
    std::string TextAt(UIPanelType type, const std::string& path) {
        return Node(type, path)->GetComponent<Text>()->GetText();
    }

    // The screen point at the middle of a node, as the UI camera shows it.
    static Vector2 ScreenCentre(const GameObject* node) {
        auto corners = node->GetRectTransform()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle wherever the
        // pivot is: (0, 0) and (200, 100) give (100, 50).
        Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }

    // The position is read at the moment of the call, so the tests first let the opening tween
    // finish and the buttons reach their places.
    void TapNode(UIPanelType type, const std::string& path) { Tap(ScreenCentre(Node(type, path))); }

    // This tells only whether the click is sounding now, so the positive checks follow the tap
    // directly, before any step of time.
    static bool ClickPlaying() { return !SoundManager::GetSoundPlaying(kClick).empty(); }

    // Reads x alone: 0 is a collapsed box, 1 a fully open one.
    static float BoxScale(GameObject* box) { return box->GetTransform().LocalScale().x; }

    std::unique_ptr<UISystem> _ui;
};

TEST_F(GenericDialogTest, AMessageWithoutCancelCentresTheConfirmButtonAndClosesWithTheClick) {
    UI().ShowMsgBox("背包已满");
    ASSERT_TRUE(UI().IsShowing(UIPanelType::MsgBox));
    EXPECT_EQ(UI().GetPanel(UIPanelType::MsgBox)->GetSortingOrder(), 2000);
    GameObject* box = Node(UIPanelType::MsgBox, "Box");
    EXPECT_EQ(BoxScale(box), 0.0f) << "collapsed until the refresh's tween runs";
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Content"), "背包已满");
    EXPECT_FALSE(Node(UIPanelType::MsgBox, "Box/Cancel")->ActiveSelf());
    // Alone, the button stands at x = 0; with a cancel button beside it, it moves to x = -135 at
    // the same height.
    EXPECT_EQ(Node(UIPanelType::MsgBox, "Box/Sure")->GetRectTransform()->AnchoredPosition(),
              Vector2(0, 100));
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Sure/Text"), "确定");
    GameObject* bg = Node(UIPanelType::MsgBox, "BlackBg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetComponent<Image>()->GetColor(), Color(0, 0, 0, 0.8f));
    StepSeconds(0.35f);
    // An exact comparison holds only once the tween has ended, since a scale still on its way
    // would differ from 1.
    EXPECT_EQ(BoxScale(box), 1.0f);

    TapNode(UIPanelType::MsgBox, "Box/Sure");
    EXPECT_TRUE(ClickPlaying()) << "the sound plays at once";
    // Together with the next step this brackets the closing tween: still showing after 0.2 s, gone
    // after 0.35 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(UI().IsShowing(UIPanelType::MsgBox)) << "the box is still shrinking";
    StepSeconds(0.15f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::MsgBox));
}

TEST_F(GenericDialogTest, TwoButtonsSitApartAndEachRunsItsOwnCallback) {
    std::vector<std::string> ran;
    // isShowCancelButton is left at its default, which shows both buttons.
    auto info = std::make_shared<UIMsgBoxInfo>();
    info->content = "放弃本局？";
    info->onSureCallback = [&] { ran.push_back("sure"); };
    info->onCancelCallback = [&] { ran.push_back("cancel"); };
    UI().ShowMsgBox(info);
    StepSeconds(0.35f);
    EXPECT_EQ(Node(UIPanelType::MsgBox, "Box/Sure")->GetRectTransform()->AnchoredPosition(),
              Vector2(-135, 100));
    EXPECT_TRUE(Node(UIPanelType::MsgBox, "Box/Cancel")->ActiveSelf());
    // The info names neither button, so these are the default labels.
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Sure/Text"), "确定");
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Cancel/Text"), "取消");

    TapNode(UIPanelType::MsgBox, "Box/Cancel");
    // Checked before time moves: the callback runs with the tap, not after the box has shrunk.
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(ClickPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::MsgBox));

    // Named buttons, and the confirm button this time.
    info->sureBtnName = "好";
    info->cancelBtnName = "再想想";
    // The same info is shown again with its callbacks intact, and ran is not cleared, so the
    // expected list grows to cancel, then sure.
    UI().ShowMsgBox(info);
    StepSeconds(0.6f);
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Sure/Text"), "好");
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Cancel/Text"), "再想想");
    TapNode(UIPanelType::MsgBox, "Box/Sure");
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "sure"}));
    StepSeconds(0.4f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::MsgBox));
}

TEST_F(GenericDialogTest, TheMessageBoxBackgroundClosesItWithoutACallback) {
    int ran = 0;
    auto info = std::make_shared<UIMsgBoxInfo>();
    // Both callbacks raise one counter, so a final 0 proves that neither ran.
    info->onSureCallback = [&] { ++ran; };
    info->onCancelCallback = [&] { ++ran; };
    UI().ShowMsgBox(info);
    StepSeconds(0.6f);
    // A point near the screen's corner, outside the box, so the tap lands on the background.
    Tap({60, 60});
    EXPECT_TRUE(ClickPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::MsgBox));
    EXPECT_EQ(ran, 0);
}

TEST_F(GenericDialogTest, WithoutAnArgumentTheBoxShowsTheLastOneOrStaysCollapsed) {
    // This must come before any message is shown, because the panel remembers the last one. The
    // 0.6 s wait outlasts the opening tween, so a scale of 0 is the resting state and not the
    // tween's start.
    UI().OpenPanel(UIPanelType::MsgBox);
    StepSeconds(0.6f);
    EXPECT_EQ(BoxScale(Node(UIPanelType::MsgBox, "Box")), 0.0f);
    Tap({60, 60});
    StepSeconds(0.4f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::MsgBox)) << "only the background shows; it closes";

    UI().ShowMsgBox("第一条");
    StepSeconds(0.6f);
    Tap({60, 60});
    StepSeconds(0.6f);
    // Opened with no argument, the box takes the message kept from before it was closed.
    UI().OpenPanel(UIPanelType::MsgBox);
    StepSeconds(0.35f);
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Content"), "第一条");
    EXPECT_EQ(BoxScale(Node(UIPanelType::MsgBox, "Box")), 1.0f);
}

TEST_F(GenericDialogTest, ACallbackThatOpensTheBoxAgainKeepsTheNewMessage) {
    auto second = std::make_shared<UIMsgBoxInfo>();
    second->content = "第二条";
    second->isShowCancelButton = false;
    auto first = std::make_shared<UIMsgBoxInfo>();
    first->content = "第一条";
    // The callback reopens the panel while the tap on it is still being handled. It captures
    // second by reference, which works because the whole exchange happens inside this test's
    // scope.
    first->onSureCallback = [&] { UI().ShowMsgBox(second); };
    UI().ShowMsgBox(first);
    StepSeconds(0.6f);
    TapNode(UIPanelType::MsgBox, "Box/Sure");
    EXPECT_FALSE(ClickPlaying()) << "the first box did not close";
    // Far longer than the closing tween, so a close left pending by the first box would show up
    // here.
    StepSeconds(1);
    ASSERT_TRUE(UI().IsShowing(UIPanelType::MsgBox));
    EXPECT_EQ(TextAt(UIPanelType::MsgBox, "Box/Content"), "第二条");
    EXPECT_EQ(BoxScale(Node(UIPanelType::MsgBox, "Box")), 1.0f);

    // A box opened again while it shrinks stays open.
    Tap({60, 60});
    // Well inside the shrink, which lasts more than 0.2 s, so the next message arrives while the
    // box is closing.
    StepSeconds(0.1f);
    UI().ShowMsgBox("第三条");
    StepSeconds(1);
    EXPECT_TRUE(UI().IsShowing(UIPanelType::MsgBox));
    EXPECT_EQ(BoxScale(Node(UIPanelType::MsgBox, "Box")), 1.0f);
}

TEST_F(GenericDialogTest, TheToastHidesTwoSecondsAfterItsLastNotice) {
    // Timers are counted against this starting value, so others that are already live do not
    // disturb the checks.
    const int timers = Observable::LiveTimerCount();
    UI().ShowTips("a", 2);
    ASSERT_TRUE(UI().IsShowing(UIPanelType::BlueLightTips));
    EXPECT_EQ(TextAt(UIPanelType::BlueLightTips, "Image/Text"), "a");
    EXPECT_EQ(Node(UIPanelType::BlueLightTips, "BlackBg"), nullptr) << "no background";
    EXPECT_EQ(EventSystem::Raycast({60, 60}), nullptr) << "touches beside it pass";

    StepSeconds(1.5f);
    UI().ShowTips("b", 2);
    EXPECT_EQ(TextAt(UIPanelType::BlueLightTips, "Image/Text"), "b");
    EXPECT_EQ(Observable::LiveTimerCount(), timers + 1) << "the first count was replaced";
    // 1.5 + 1.9 = 3.4 s is past the first notice's 2 s but 0.1 s short of the second's; the 0.2 s
    // step below then crosses it.
    StepSeconds(1.9f);
    EXPECT_TRUE(UI().IsShowing(UIPanelType::BlueLightTips)) << "3.4 s after the first";
    StepSeconds(0.2f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::BlueLightTips));
    EXPECT_EQ(Observable::LiveTimerCount(), timers);

    // Hidden by another path, it leaves no timer behind.
    UI().ShowTips("c", 2);
    UI().ClosePanel(UIPanelType::BlueLightTips, false);
    // No time has passed since the notice, so its timer can only have been dropped by the close,
    // not have run out.
    EXPECT_EQ(Observable::LiveTimerCount(), timers);
}

TEST_F(GenericDialogTest, TheExplanationShowsItsTextsAndOnlyItsButtonClosesIt) {
    TipsContentInfo info;
    info.title = "基因";
    info.type = TipsContentType::Family;
    info.content = "<color=#FFCC00>显性基因</color>每一代都会得到";
    info.closeContent = "知道了";
    UI().OpenPanel(UIPanelType::TipsContent, info);
    ASSERT_TRUE(UI().IsShowing(UIPanelType::TipsContent));
    EXPECT_EQ(TextAt(UIPanelType::TipsContent, "Box/Title"), "基因");
    // GetText gives back the string with its colour tags, so it is compared with the unstripped
    // source.
    EXPECT_EQ(TextAt(UIPanelType::TipsContent, "Box/Content"), info.content);
    EXPECT_EQ(TextAt(UIPanelType::TipsContent, "Box/CloseBtn/Text"), "知道了");
    GameObject* bg = Node(UIPanelType::TipsContent, "BlackBg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetComponent<Image>()->GetColor(), Color(0, 0, 0, 0.8f));
    // The background looks like the message box's but carries no click listener, which is why the
    // tap below leaves the panel open.
    EXPECT_EQ(bg->GetComponent<UIClickListener>(), nullptr);
    StepSeconds(0.35f);
    EXPECT_EQ(BoxScale(Node(UIPanelType::TipsContent, "Box")), 1.0f);

    Tap({60, 60});
    StepSeconds(0.6f);
    EXPECT_TRUE(UI().IsShowing(UIPanelType::TipsContent)) << "the background does nothing";
    EXPECT_FALSE(ClickPlaying());

    TapNode(UIPanelType::TipsContent, "Box/CloseBtn");
    EXPECT_TRUE(ClickPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(UI().IsShowing(UIPanelType::TipsContent));
}

TEST_F(GenericDialogTest, TheDialogsRowsAreTheirs) {
    struct Case {
        UIPanelType type;
        const char* path;
        const char* className;
    };
    const Case cases[] = {
        {UIPanelType::MsgBox, "Prefab/UI/Common/UIMsgBoxPanel", "UIMsgBoxPanel"},
        {UIPanelType::BlueLightTips, "Prefab/UI/Common/BlueLightTipsPanel", "BlueLightTipsPanel"},
        {UIPanelType::TipsContent, "Prefab/UI/Common/UITipsContentPanel", "UITipsContentPanel"},
    };
    for (const Case& c : cases) {
        const UIPanelConfig* row = UIConfig::GetPanelType(c.type);
        // A missing row ends the test here, before row is dereferenced, and the class name tells
        // which case it was.
        ASSERT_NE(row, nullptr) << c.className;
        EXPECT_EQ(row->PrefabPath, c.path);
        EXPECT_EQ(row->ClassName, c.className);
        EXPECT_EQ(row->layer, UILayer::Top);
        EXPECT_FALSE(row->isScenePanel);
    }
}

}  // namespace
