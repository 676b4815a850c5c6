// The title gate against the store and save stand-ins: the login flow and its failures, the
// compliance answer, the save load and where it routes, and the backdrop's scroll.
#include <gtest/gtest.h>

#include <string>

#include "MetaScreenFixture.h"
#include "core/EventDispatcher.h"
#include "data/PropertyId.h"
#include "data/RoleInterface.h"
#include "core/ObjectPool.h"
#include "platform/base/Log.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/sdk/StoreError.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screens/meta/UIMainBgPanel.h"
#include "ui/UIButtonComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Settings;

// Runs the title panel's login flow against a simulated store and checks it from outside: by the
// store's record of calls, the captured log, and which panels and nodes show. Opening the panel
// starts the flow without a tap, so settings meant for its first store call must be in place
// before Open. The answers arrive over later frames, which is why tests step frames between an
// action and its checks. The flow runs from current user through login and profile to the
// compliance answer, and only then to the save and the next panel. The last two tests leave the
// login aside for the backdrop and the privacy panel.
class TitleGateTest : public MetaScreenTest {
protected:
    UIMainBgPanel* Open() {
        _ui->OpenPanel(UIPanelType::MainBg);
        return Panel<UIMainBgPanel>(UIPanelType::MainBg);
    }
    // Clicks count only half a second of game time after the start.
    void PastClickGuard() { Frames(40); }
};

TEST_F(TitleGateTest, AFreshPlayerLogsInOnceAndMeetsThePrologueAndALaterStartTheMenu) {
    // The capture must exist before the panel opens, or lines written while opening would be
    // missed.
    Log::Capture log;
    ASSERT_NE(Open(), nullptr);
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "当前未登录"));
    EXPECT_EQ(_store->Calls().bootstraps.size(), 1u);
    EXPECT_EQ(_store->Calls().logins, 1);
    EXPECT_EQ(_store->Calls().complianceInits.size(), 1u);
    // This has to be an assertion that stops the test, because the next line reads element 0 of
    // the list.
    ASSERT_EQ(_store->Calls().complianceStartups.size(), 1u);
    // The id is taken from the compliance call instead of being fixed here; the log line and the
    // analytics user must then agree with it.
    const std::string openId = _store->Calls().complianceStartups[0];
    EXPECT_TRUE(log.Contains(LogLevel::Info, "login sucess:" + openId));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "code: 500 error Message:"));
    EXPECT_EQ(_store->Calls().analyticsUsers, std::vector<std::string>{openId});
    EXPECT_TRUE(Showing(UIPanelType::Dialogue));
    EXPECT_FALSE(Showing(UIPanelType::Main));
    EXPECT_FALSE(Active(UIPanelType::MainBg, "BGFull"));
    // Nothing the store was told in secret shows in the log.
    EXPECT_FALSE(log.Contains(LogLevel::Info, Settings::GetString("StoreClientToken")));

    RoleInterface::JumpNewbie();
    // The skipped prologue must be on disk before the restart, because the second start picks its
    // panel from the loaded save.
    _save->SaveAll(false);
    Restart();
    Log::Capture again;
    Open();
    Frames(30);
    EXPECT_TRUE(again.Contains(LogLevel::Info, "已登录"));
    // The call record starts afresh with the restart: the earlier login is gone from it, and the
    // list below holds one startup, not two.
    EXPECT_EQ(_store->Calls().logins, 0);
    EXPECT_EQ(_store->Calls().complianceStartups, std::vector<std::string>{openId});
    EXPECT_TRUE(Showing(UIPanelType::Main));
}

TEST_F(TitleGateTest, AFailedStepOffersTheTapAreaAndATapRunsTheWholeFlowAgain) {
    // The override carries a code and a message: 1001 and "denied" come back in the two warnings
    // checked below.
    Settings::SetOverride("StoreSimLogin", "store_error:1001:denied");
    Log::Capture log;
    Open();
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loginExpdenied"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "encounter exception:1001 message:denied"));
    EXPECT_TRUE(Active(UIPanelType::MainBg, "BGFull"));
    // The failure ends the flow where it happens, so neither compliance nor the save has been
    // touched.
    EXPECT_TRUE(_store->Calls().complianceInits.empty());
    EXPECT_FALSE(_save->IsInit());

    Settings::SetOverride("StoreSimLogin", "ok");
    PastClickGuard();
    TapNode(UIPanelType::MainBg, "BGFull");
    Frames(30);
    // No restart lies between the two runs, so counts add up: one call from the failed run and one
    // from the tap. A retry therefore begins at the current user, not at the login.
    EXPECT_EQ(_store->Calls().currentUserCalls, 2);
    EXPECT_EQ(_store->Calls().logins, 2);
    EXPECT_TRUE(Showing(UIPanelType::Dialogue));
    EXPECT_FALSE(Active(UIPanelType::MainBg, "BGFull"));
}

TEST_F(TitleGateTest, EveryStepIsGuardedTheCurrentUserAndTheProfileToo) {
    for (int failingCall : {0, 2}) {  // the current user; the profile after the login
        SCOPED_TRACE(failingCall);
        // Each pass starts over, so a failed panel or old counts from the first pass cannot
        // satisfy the second.
        Restart();
        platform::LocalStoreService::LoginFaults faults;
        // The fault strikes whichever store call comes next, so the moment it is set decides which
        // step fails. Set before Open, it hits the current user.
        if (failingCall == 0) faults.failNextCall = platform::StoreError("no network");
        _store->SetLoginFaults(faults);
        Log::Capture log;
        Open();
        if (failingCall == 2) {
            Frames(3);  // the current user has answered; the login is on its way
            faults.failNextCall = platform::StoreError(7, "no profile");
            _store->SetLoginFaults(faults);
        }
        Frames(30);
        // Comparing with the pass checks both directions: the expected warning must be there, and
        // the other pass's warning must not.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "loginExpno network"), failingCall == 0);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "encounter exception:7 message:no profile"),
                  failingCall == 2);
        EXPECT_TRUE(Active(UIPanelType::MainBg, "BGFull"));
        EXPECT_FALSE(Showing(UIPanelType::Dialogue));
    }
}

TEST_F(TitleGateTest, OnlyTheAnswer500LoadsTheSave) {
    Settings::SetOverride("StoreSimCompliance", "499");
    Log::Capture log;
    Open();
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "code: 499 error Message:"));
    EXPECT_TRUE(Active(UIPanelType::MainBg, "BGFull"));
    EXPECT_FALSE(_save->IsInit());
    EXPECT_FALSE(Showing(UIPanelType::Dialogue));
    // The login went through here, yet analytics is told of no user: that step also waits for the
    // 500.
    EXPECT_TRUE(_store->Calls().analyticsUsers.empty());
}

TEST_F(TitleGateTest, TapsDuringAFlowAndADoubledReportGiveOneInitAndOneEntry) {
    platform::LocalStoreService::LoginFaults faults;
    faults.latencyFrames = 6;
    faults.doubleComplianceReport = true;
    _store->SetLoginFaults(faults);
    Log::Capture log;
    UIMainBgPanel* panel = Open();
    // Ten taps two frames apart spread over 20 frames, while an answer takes 6, so taps fall
    // between different steps of the same flow.
    for (int i = 0; i < 10; ++i) {
        // Calling the handler directly keeps a hidden tap area from swallowing the taps, so the
        // panel itself must ignore them.
        panel->OnClickBtnEnter();
        Frames(2);
    }
    Frames(60);
    EXPECT_EQ(_store->Calls().currentUserCalls, 1);
    EXPECT_EQ(_store->Calls().complianceInits.size(), 1u);
    // The compliance report comes twice, but the user may be registered only once.
    EXPECT_EQ(_store->Calls().analyticsUsers.size(), 1u);
    EXPECT_TRUE(Showing(UIPanelType::Dialogue));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TitleGateTest, AFailedLoadShowsTheNoticeAndItsRetryLoadsWithoutANewLogin) {
    platform::LocalStoreService::Faults faults;
    faults.failList = true;  // no local file and no cloud list: nothing can be loaded
    _store->SetFaults(faults);
    Open();
    Frames(30);
    EXPECT_TRUE(Active(UIPanelType::MainBg, "NetErrorTips"));
    EXPECT_FALSE(Showing(UIPanelType::Dialogue));
    // The notice takes the place of the tap area, so the player is offered the reload and not a
    // new login.
    EXPECT_FALSE(Active(UIPanelType::MainBg, "BGFull"));
    auto* text = Node(UIPanelType::MainBg, "NetErrorTips/Text");
    ASSERT_NE(text, nullptr);

    // Default faults make the cloud list answer again; this must precede the retry, or it would
    // fail in the same way.
    _store->SetFaults({});
    PastClickGuard();
    TapNode(UIPanelType::MainBg, "NetErrorTips/BtnRetry");
    Frames(30);
    EXPECT_FALSE(Active(UIPanelType::MainBg, "NetErrorTips"));
    EXPECT_TRUE(Showing(UIPanelType::Dialogue));
    // These totals still stem from the first flow alone, which shows that the retry goes straight
    // to loading the save.
    EXPECT_EQ(_store->Calls().currentUserCalls, 1);
    EXPECT_EQ(_store->Calls().logins, 1);
    EXPECT_EQ(_store->Calls().complianceInits.size(), 1u);
}

TEST_F(TitleGateTest, UnreadableSaveFilesAreToldOnceThenThePrologueFollows) {
    // The file must be there before Open: with none, the start would count as a fresh player's and
    // no message would appear.
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(_dir / "ss.s3", "not a save file"));
    Open();
    Frames(30);
    ASSERT_TRUE(Showing(UIPanelType::MsgBox));
    // The prologue waits until the message has been confirmed.
    EXPECT_FALSE(Showing(UIPanelType::Dialogue));
    platform::GameObject* content = Node(UIPanelType::MsgBox, "Box/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetComponent<platform::Text>()->GetText(),
              GameSystem::EasySaveSystem::CorruptSaveMessage);
    Frames(30);  // the box has grown
    TapNode(UIPanelType::MsgBox, "Box/Sure");
    Frames(30);
    EXPECT_TRUE(Showing(UIPanelType::Dialogue));
    EXPECT_FALSE(Showing(UIPanelType::MsgBox));
}

TEST_F(TitleGateTest, TheBackdropScrollsWhileTheBattleMovesAndWraps) {
    Open();
    Frames(2);
    auto* raw = Node(UIPanelType::MainBg, "Bg")->GetComponent<platform::RawImage>();
    ASSERT_NE(raw, nullptr);
    const float start = raw->UvRect().x;
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(true);
    StepSeconds(1.0f);
    const float moved = raw->UvRect().x;
    EXPECT_NEAR(moved - start, UIMainBgPanel::kBgScrollPerSecond, 0.01f);
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
    StepSeconds(1.0f);
    // Once stopped, the offset must not move at all, so this compares with the value read before,
    // without the frame tolerance used above.
    EXPECT_FLOAT_EQ(raw->UvRect().x, moved);
    EventDispatcher::Broadcast<EventsType::OnSceneShake>();
    EXPECT_FLOAT_EQ(raw->UvRect().x, moved);

    EventDispatcher::Broadcast<EventsType::OnMoveBg>(true);
    // A full turn adds 1.0 to an offset already above its start, so it must wrap. At a rate of
    // 0.05 this would take 20 seconds and lead from 0.05 to 1.05, which has to come back as 0.05.
    StepSeconds(1.0f / UIMainBgPanel::kBgScrollPerSecond);  // once around
    EXPECT_GE(raw->UvRect().x, 0.0f);
    EXPECT_LT(raw->UvRect().x, 1.0f);
}

TEST_F(TitleGateTest, ThePrivacyPanelStoresTheAnswerAndTogglesItsOpenersButton) {
    Frames(40);
    // Rejecting goes first: accepting brings up the prologue, which would still show in a later
    // pass that expects it absent.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        platform::GameObject* opener = MakeTarget("Opener", nullptr);
        // The panel receives only a raw pointer, so this shared pointer must keep the button alive
        // until the pass ends.
        std::shared_ptr<UIButtonComp> held = ObjectPool::Get<UIButtonComp>();
        UIButtonComp* button = held.get();
        button->Awake(opener);
        opener->SetActive(!accept);
        _ui->OpenPanel<UIButtonComp*>(UIPanelType::PrivacyPolicyPanel, button);
        Frames(30);
        TapNode(UIPanelType::PrivacyPolicyPanel, accept ? "Root/BtnAccept" : "Root/BtnReject");
        // The default of -1 tells an answer that was never stored from a stored rejection, which
        // is 0.
        EXPECT_EQ(platform::PlayerPrefs::GetInt("AcceptPrivacy", -1), accept ? 1 : 0);
        EXPECT_EQ(opener->ActiveSelf(), !accept);
        EXPECT_FALSE(Showing(UIPanelType::PrivacyPolicyPanel));
        EXPECT_EQ(Showing(UIPanelType::Dialogue), accept);
    }
}

}  // namespace
