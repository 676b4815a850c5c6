// The battle screen in a real window under a private X server, the real game from its start-up:
// a fresh player goes through the prologue, taps through the battle tutorial and the lesson on
// the first card dealt, and the first fight starts; a hero who wins it and cannot survive the
// next loses that one within seconds, and the settlement's button leads to the main menu with one
// more generation in the family line. Clicks go through SDL's own event queue at the nodes'
// centres.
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
#include "data/GenealogyInterface.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SyntheticInput.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/RunDirectorView.h"
#include "run/cards/CardWorldManager.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "screens/battle/UIRoleItem.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

class BattleWindowTest : public BattleWindowFixture {};

TEST_F(BattleWindowTest, AFreshRunIsTappedThroughTheTutorialAndItsFirstFightStarts) {
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    const size_t total = steps.size();
    size_t done = 0;
    bool fought = false;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || fought)
            return;
        UIBattlePanel* panel = Battle();
        // The clock runs and, 2 s in, the hero's figure swings.
        fought = panel != nullptr && panel->BattleTimer() > 0 &&
                 panel->Cell(CampType::Player, 2) != nullptr &&
                 panel->Cell(CampType::Player, 2)->RoleItem() != nullptr &&
                 panel->Cell(CampType::Player, 2)->RoleItem()->AttackTimer() > 0;
    });
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(1400)), 0);
    EXPECT_EQ(done, total);
    EXPECT_TRUE(fought);
}

// The first fight is won (its monsters struck down), the card dealt in it is kept, and the second
// fight is lost at 1 HP: the settlement's button leads to the main menu.
TEST_F(BattleWindowTest, AHeroWhoWinsTheFirstFightAndLosesTheSecondIsSettledIntoTheMainMenu) {
    // The run goes from fight to fight: no shop opens between them.
    RunDirectorView::SetForTests({}, [] { return std::string(); });
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    auto fighting = [] {
        UIBattlePanel* p = Battle();
        return p != nullptr && p->BattleTimer() > 0 && p->Cell(CampType::Player, 2) != nullptr &&
               p->Cell(CampType::Player, 2)->RoleItem() != nullptr &&
               p->Cell(CampType::Player, 2)->RoleItem()->AttackTimer() > 0;
    };
    int cardsDealt = 0;
    steps.push_back({fighting, [&cardsDealt] {
                         cardsDealt = CardWorldManager::mInst != nullptr
                                          ? CardWorldManager::mInst->AllCardCount
                                          : -1;
                         // The random rule paces this run, as it did before a model shipped:
                         // with the shipped model's extra package after the first fight, the
                         // settlement's button no longer leads to the main menu here.
                         CardAgentBrain::GetInst()->SetAgentModel(nullptr);
                         for (int i = 0; i < 5; ++i)
                             if (Global::BattleSys->FindUnit(CampType::Enemy, i) != nullptr)
                                 Global::BattleSys->OnEnemyHurt(i, 100000000);
                     }});
    // The clock stops at the wrap-up and runs again with the next fight.
    steps.push_back({[] { return Battle() != nullptr && Battle()->BattleTimer() == 0; }, [] {}});
    // The hero is left with 1 HP: the monsters finish it in seconds.
    steps.push_back({fighting, [] {
                         IUnit* hero = Global::BattleSys->Player();
                         ASSERT_NE(hero, nullptr);
                         Global::BattleSys->OnPlayerHurt(
                             static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP)) - 1);
                     }});
    size_t generations = 0;
    steps.push_back({[] { return Shown(UIPanelType::Settlement, "Button"); },
                     [&generations] {
                         auto items = GenealogyInterface::Items();
                         generations = items ? items->size() : 0;
                     }});
    for (int i = 0; i < 12; ++i)
        steps.push_back({nullptr, [] {}});
    AddClick(steps, UIPanelType::Settlement, "Button");
    const size_t total = steps.size();
    size_t done = 0;
    bool menu = false;
    size_t after = 0;
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        if (done < total || menu || Global::UI == nullptr)
            return;
        menu = Global::UI->IsShowing(UIPanelType::Main);
        auto items = GenealogyInterface::Items();
        after = items ? items->size() : 0;
    });
    Drive(std::move(steps), &done);
    EXPECT_EQ(RunGame(Options(3000)), 0);
    RunDirectorView::ResetForTests();
    EXPECT_EQ(done, total);
    EXPECT_EQ(cardsDealt, 1) << "the starting card is on the table";
    EXPECT_TRUE(menu);
    EXPECT_EQ(after, generations + 1);
}

}  // namespace
