// The HUD: the game speed and its time scale, the bars and labels, the buttons that open
// dialogs or are refused in a fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "run/BattleCardWorldListener.h"

namespace {

// Sets the flag once a one-second delay has passed in game time, so it ends sooner at a higher
// speed. The flag is held by reference and must outlive the task.
platform::Task<> WaitOneSecond(bool& done) {
    co_await platform::Delay(1.0f);
    done = true;
}

TEST_F(HudTest, EveryEnablingStartsAtSpeedOneAndTheButtonAlternates) {
    // The fixture has already opened the HUD, so the report from its first enabling is there
    // before anything is pressed.
    EXPECT_EQ(SpeedsSent(), std::vector<int>{1});
    EXPECT_EQ(TextOf("AccelerateBtn/Text"), "X1");
    const int clicks = Playing("ClickBtn");
    Press("AccelerateBtn");
    EXPECT_EQ(Playing("ClickBtn"), clicks + 1);
    EXPECT_EQ(TextOf("AccelerateBtn/Text"), "X2");
    EXPECT_FLOAT_EQ(platform::TimeScaleService::Speed(), 2.0f);
    Press("AccelerateBtn");
    EXPECT_EQ(TextOf("AccelerateBtn/Text"), "X1");
    EXPECT_FLOAT_EQ(platform::TimeScaleService::Speed(), 1.0f);
    Press("AccelerateBtn");
    // The leading 1 comes from the enabling, and 2, 1, 2 from the three presses.
    EXPECT_EQ(SpeedsSent(), (std::vector<int>{1, 2, 1, 2}));

    // Shown again at 2: the enabling goes back to 1 and says so.
    view->Disable();
    view->Enable();
    EXPECT_EQ(TextOf("AccelerateBtn/Text"), "X1");
    // The clock itself must be back at 1, not just the label.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(SpeedsSent(), (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST_F(HudTest, AtSpeedTwoTimersTweensAndDelaysOfOneSecondEndAfterHalfASecond) {
    Press("AccelerateBtn");
    // One flag for each way of waiting, as timers, tweens and awaited delays each have to follow
    // the game speed.
    bool timer = false, tween = false, delay = false;
    Observable::Delay(1.0f, Observable::Callback([&timer] { timer = true; }));
    platform::Tweens::FloatTo(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&tween] { tween = true; });
    // Nothing awaits the task; the frames stepped below carry it to its end while the flag is
    // still in scope.
    WaitOneSecond(delay).Forget();

    // 28 frames at 60 a second are 0.47 s, or 0.93 s of game time at speed 2, just short of the
    // second. Three more make 31 frames and 1.03 s, just past it.
    StepFrames(28);  // 0.47 s of the wall clock
    EXPECT_FALSE(timer);
    EXPECT_FALSE(tween);
    EXPECT_FALSE(delay);
    StepFrames(3);  // 0.52 s
    EXPECT_TRUE(timer);
    EXPECT_TRUE(tween);
    EXPECT_TRUE(delay);
}

TEST_F(HudTest, HidingTheHudReturnsTheGameToNormalSpeedAlsoWhileACardIsHeld) {
    Press("AccelerateBtn");
    // The card table's slow motion while a card is held, over the chosen speed.
    platform::TimeScaleService::Hold(BattleCardWorldListener::HeldTimeScale);
    // The held scale replaces the chosen speed instead of multiplying it: 0.1, not 0.2.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.1f);
    view->Disable();
    // Disabling drops both the hold and the speed of 2. If it dropped the hold alone, the game
    // would go on at double speed with no HUD to change it.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(platform::TimeScaleService::IsHeld());
    // A release that comes after the HUD went stays at normal speed.
    platform::TimeScaleService::Release();
    // The late release finds no hold to end, and must not bring back the 2 chosen earlier.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    view->Enable();
}

TEST_F(HudTest, TheCardHeldAtSpeedTwoReleasesToSpeedTwo) {
    Press("AccelerateBtn");
    platform::TimeScaleService::Hold(BattleCardWorldListener::HeldTimeScale);
    platform::TimeScaleService::Release();
    // Ending a hold returns to the speed chosen before it, not to 1.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 2.0f);
}

TEST_F(HudTest, BarsAndLabelsShowTheirValues) {
    view->SetHp(250.0f, 1000);
    EXPECT_EQ(TextOf("Hp/Text"), "250/1000");
    // 250 of 1000 fills a quarter of the bar.
    EXPECT_FLOAT_EQ(Node("Hp")->GetComponent<platform::Image>()->FillAmount(), 0.25f);
    // Mana keeps its fraction in the label.
    view->SetMp(12.5f, 50);
    EXPECT_EQ(TextOf("Mp/Text"), "12.5/50");
    // At 0 the shield is hidden, yet its text is still written; TextOf reads hidden nodes too.
    view->SetShield(0);
    EXPECT_FALSE(Shown("Shield"));
    EXPECT_EQ(TextOf("Shield/Text"), "0");
    view->SetShield(35);
    EXPECT_TRUE(Shown("Shield"));
    EXPECT_EQ(TextOf("Shield/Text"), "35");
    view->SetLevel(3, 10);
    EXPECT_EQ(TextOf("Level"), "关卡3/10");

    // Gold and gene points follow the store, thousands shortened.
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Gold, 2500);
    // No view method is called here: writing to the store alone must update the label. 2500 is
    // shortened to 2.5k, while 40 below stays as it is.
    EXPECT_EQ(TextOf("Gold/Text"), "2.5k");
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::PulseNum, 40);
    EXPECT_EQ(TextOf("Points/Text"), "40");
}

TEST_F(HudTest, TheBagIsRefusedInAFightAndOpensAtRest) {
    // The refusal below only means something if the room is a fight, so this is checked first.
    ASSERT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Fight);
    Press("Info/BagBtn");
    EXPECT_TRUE(TipShows(PlayerView::kNotInFightTip));
    EXPECT_FALSE(Showing(UIPanelType::Bag));

    UIBattlePanel::roomType = UIBattlePanel::RoomType::Rest;
    Press("Info/BagBtn");
    EXPECT_TRUE(Showing(UIPanelType::Bag));
}

TEST_F(HudTest, TheHeroSheetButtonsReportAPauseAndTakeTheRedDotAway) {
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::BattleNum, 3);
    view->RefreshRedTips();
    EXPECT_TRUE(Shown("Info/RoleBtn/RedItem"));
    Press("Info/RoleBtn");
    EXPECT_EQ(analytics.Count("pause_battle"), 1);
    EXPECT_TRUE(Showing(UIPanelType::PlayerEquip));
    // The press alone hides the dot, before any refresh.
    EXPECT_FALSE(Shown("Info/RoleBtn/RedItem"));
    view->RefreshRedTips();
    // The fight count is still 3, so only the seen mark keeps the dot away.
    EXPECT_FALSE(Shown("Info/RoleBtn/RedItem")) << "seen once";
    // Clears the seen mark, and the next refresh shows the dot again for the same count.
    view->ChangeClickRed();
    view->RefreshRedTips();
    EXPECT_TRUE(Shown("Info/RoleBtn/RedItem"));

    // The sheet is closed first, so the second button is pressed on the bare HUD. It must report a
    // pause of its own, which makes two.
    _ui->ClosePanel(UIPanelType::PlayerEquip, false);
    Press("CardBattleOpt/BtnRoleInfo");
    EXPECT_EQ(analytics.Count("pause_battle"), 2);
}

// Opening the sheet over the red dot marks it seen; claiming the sheet's bonus clears the mark,
// so the dot comes back once three more fights are won.
TEST_F(HudTest, TheSheetsBonusLetsTheRedDotReturnAfterThreeMoreFights) {
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::BattleNum, 3);
    view->RefreshRedTips();
    Press("Info/RoleBtn");
    ASSERT_TRUE(Showing(UIPanelType::PlayerEquip));
    EXPECT_FALSE(Shown("Info/RoleBtn/RedItem"));

    // The bonus button belongs to the sheet, outside the PlayerView subtree that the path overload
    // of Press searches, so the object is passed instead.
    Press(_ui->GetPanel(UIPanelType::PlayerEquip)->GetGameObject()->Find("Box/GetGoodsBtn"));
    EXPECT_EQ(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::BattleNum), 0)
        << "the bonus was paid";
    view->RefreshRedTips();
    // With the count back at 0 the dot stays hidden, whether or not the sheet counts as seen.
    EXPECT_FALSE(Shown("Info/RoleBtn/RedItem"));

    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::BattleNum, 3);
    view->RefreshRedTips();
    // ChangeClickRed was not called in this test, so the dot can only be back because claiming the
    // bonus cleared the seen mark.
    EXPECT_TRUE(Shown("Info/RoleBtn/RedItem"));
}

TEST_F(HudTest, ASkillLevelOutsideTheHeroListIsLoggedAndChangesNothing) {
    // A copy to compare against after the refused calls.
    const std::vector<Server::Skill> before = hero->ListSkill;
    platform::Log::Capture capture;
    // The list's size is the first index past its end, and -1 lies just before its start, so both
    // edges are tried.
    view->SetSkillLevel(static_cast<int32_t>(before.size()), 5);
    view->SetSkillLevel(-1, 5);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "no skill at index"));
    EXPECT_EQ(hero->ListSkill, before);

    // A valid index changes the hero's record and the slot's label together.
    view->SetSkillLevel(0, 4);
    EXPECT_EQ(hero->ListSkill[0].Level, 4);
    EXPECT_EQ(TextOf("SkillList/0/SkillIcon/Level"), "LV4");
}

}  // namespace
