// The HUD in a real window under a private X server, the real game from its start-up: once the
// first fight runs, real clicks on the speed button, the pause button and the menu's back
// button, a skill button, and the menu's give-up, which opens the settlement. Clicks go through
// SDL's own event queue at the nodes' centres.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleWindowFixture.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Time.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleSystem.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "screens/battle/UIPlayerSkill.h"
#include "screens/battle/UIRoleItem.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

class HudWindowTest : public BattleWindowFixture {};

TEST_F(HudWindowTest, SpeedPauseBackASkillAndTheGiveUpAreClickedInAFight) {
    const UIPanelType B = UIPanelType::Battle;
    const UIPanelType S = UIPanelType::BattleSettings;
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    // The fight's figures run: the round has begun.
    auto fighting = [] {
        UIBattlePanel* p = Battle();
        return p != nullptr && p->BattleTimer() > 0 && p->Cell(CampType::Player, 2) != nullptr &&
               p->Cell(CampType::Player, 2)->RoleItem() != nullptr &&
               p->Cell(CampType::Player, 2)->RoleItem()->AttackTimer() > 0;
    };
    std::string speedLabel;
    float speedScale = 0.0f;
    bool menuShown = false, paused = false, resumed = false, masked = false;
    float mpBefore = -1.0f, mpAfter = -1.0f;
    AddClick(steps, B, "PlayerView/AccelerateBtn", fighting);
    steps.push_back({nullptr, [&] {
                         speedLabel = Node(B, "PlayerView/AccelerateBtn/Text")
                                          ->GetComponent<Text>()->GetText();
                         speedScale = Time::TimeScale();
                     }});
    AddClick(steps, B, "PlayerView/PauseBtn");
    steps.push_back({nullptr, [&] {
                         menuShown = Shown(S, "btnBack");
                         paused = UIBattlePanel::IsBattlePaused();
                     }});
    AddClick(steps, S, "btnBack");
    steps.push_back({nullptr, [&] {
                         resumed = !Global::UI->IsShowing(S) && !UIBattlePanel::IsBattlePaused();
                     }});
    // A fresh hero starts without skills: it is given one that costs MP, the way a reward does.
    steps.push_back({nullptr, [&] {
                         Battle()->GetPlayerView()->SelectedAddSkill(10007, 1);
                         // And MP to pay for it.
                         IUnit* hero = Global::BattleSys->Player();
                         if (hero != nullptr) {
                             hero->SetProperty(Battle::PropertyId::MP_MAX, 100.0f);
                             hero->SetProperty(Battle::PropertyId::MP, 100.0f);
                         }
                         mpBefore = hero != nullptr ? hero->GetProperty(Battle::PropertyId::MP) : -1.0f;
                     }});
    AddClick(steps, B, "PlayerView/SkillList/0/SkillIcon");
    steps.push_back({nullptr, [&] {
                         UIPlayerSkill* skill = Battle()->GetPlayerView()->SkillButton(0);
                         masked = skill != nullptr && skill->CdTimerId() != 0 &&
                                  Shown(B, "PlayerView/SkillList/0/imgCdMask");
                         IUnit* hero = Global::BattleSys->Player();
                         mpAfter = hero != nullptr ? hero->GetProperty(Battle::PropertyId::MP) : -1.0f;
                     }});
    AddClick(steps, B, "PlayerView/PauseBtn");
    AddClick(steps, S, "btnAbandon");
    const size_t total = steps.size();
    size_t done = 0;
    bool settled = false;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || settled || Global::UI == nullptr)
            return;
        settled = Global::UI->IsShowing(UIPanelType::Settlement);
    });
    PaceByRandomRule();
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(2400)), 0);
    EXPECT_EQ(done, total);
    EXPECT_EQ(speedLabel, "X2");
    EXPECT_FLOAT_EQ(speedScale, 2.0f);
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(masked);
    EXPECT_GT(mpBefore, 0.0f);
    EXPECT_LT(mpAfter, mpBefore) << "the skill's MP is spent";
    EXPECT_TRUE(settled);
}

}  // namespace
