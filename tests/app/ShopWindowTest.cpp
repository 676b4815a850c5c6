// The rooms between fights in a real window under a private X server, the real game from its
// start-up: a hero who wins at once reaches the battle shop (the run director stands in as a
// test's, naming a shipped shop). Real clicks open and page the bag while the shop is open, are
// refused a product too dear, buy a card, walk out, and press the room panel's rest and random
// event buttons, whose row the game itself never shows. Clicks go through SDL's own event queue
// at the nodes' centres.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleWindowFixture.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/CfgBattleEvent.h"
#include "config/ConfigManager.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Random.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "run/BattleEventInfo.h"
#include "run/BattleSystem.h"
#include "run/RunDirectorView.h"
#include "screens/battle/UIBattleEventPanel.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UISelectEventPanel.h"
#include "ui/UISystem.h"

namespace {

using namespace platform;

constexpr UIPanelType B = UIPanelType::Battle;
constexpr UIPanelType R = UIPanelType::SelectEvent;

class ShopWindowTest : public BattleWindowFixture {
protected:
    void SetUp() override {
        BattleWindowFixture::SetUp();
        // Shipped "shop_2", slot by slot: a blessing for 400, a fire-ball card for 120 and a free
        // bag of gold.
        RunDirectorView::SetForTests(nullptr, [] { return std::string("shop_2"); });
    }
    void TearDown() override {
        RunDirectorView::ResetForTests();
        BattleWindowFixture::TearDown();
    }

    static int Gold() {
        return Server::DataMgr::IsFindItem<std::int32_t>(Server::PropertyId::Gold)
                   ? Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold)
                   : 0;
    }
    static void SetGold(int gold) {
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Gold, gold);
    }
    static std::string TextOf(UIPanelType type, const std::string& path) {
        GameObject* go = Node(type, path);
        auto* text = go != nullptr ? go->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    static std::string Tip() {
        return Global::UI->IsShowing(UIPanelType::BlueLightTips)
                   ? TextOf(UIPanelType::BlueLightTips, "Image/Text")
                   : std::string();
    }
    static bool Fighting() {
        UIBattlePanel* p = Battle();
        return p != nullptr && Global::UI->IsShowing(B) &&
               UIBattlePanel::roomType == UIBattlePanel::RoomType::Fight &&
               Global::BattleSys->Player() != nullptr;
    }
    static bool OfferShown() { return Shown(R, "StoreView/EventView/Options/EquipBtn"); }

    // Once a fight runs, the hero's blows fell every monster.
    static void AddWin(std::vector<Step>& steps) {
        steps.push_back({[] { return Fighting(); }, [] {
                             Global::BattleSys->Player()->SetProperty(Battle::PropertyId::ATTACK,
                                                                      1.0e7f);
                         }});
    }
    static void AddWait(std::vector<Step>& steps, std::function<bool()> ready) {
        steps.push_back({std::move(ready), [] {}});
    }
    // The game time from the first shop's closing to the next fight's start.
    struct WalkOut {
        bool seen = false;
        double closedAt = -1.0;
        double closedToFight = -1.0;
        void Watch() {
            FrameDriver::AddHook(FramePhase::AfterUpdate, [this] {
                if (Global::UI == nullptr || closedToFight >= 0.0)
                    return;
                if (!seen) {
                    seen = OfferShown();
                } else if (closedAt < 0.0) {
                    if (!Global::UI->IsShowing(R))
                        closedAt = Time::GameTime();
                } else if (Fighting()) {
                    closedToFight = Time::GameTime() - closedAt;
                }
            });
        }
    };

    // The prologue, the tutorial and a won first fight, up to the shop's offer.
    static void AddToTheShop(std::vector<Step>& steps) {
        AddPrologue(steps);
        AddTutorial(steps);
        AddCardLesson(steps);
        AddWin(steps);
        AddWait(steps, [] { return OfferShown(); });
    }
};

TEST_F(ShopWindowTest, TheBagOpensBesideTheShopADearProductIsRefusedAndACardIsBought) {
    const UIPanelType G = UIPanelType::Bag;
    std::vector<Step> steps;
    AddToTheShop(steps);
    std::string bagTitle, bagNextTitle, bagWord;
    bool bagClosed = false;
    AddClick(steps, B, "PlayerView/Info/BagBtn");
    AddWait(steps, [G] { return Shown(G, "BottomPlate/Title/Text"); });
    steps.push_back({nullptr, [&] {
                         bagTitle = TextOf(G, "BottomPlate/Title/Text");
                         bagWord = TextOf(G, "BottomPlate/ButtonItem/DiscardBtn/Text");
                     }});
    AddClick(steps, G, "BottomPlate/ButtonItem/RightBtn");
    steps.push_back({nullptr, [&] { bagNextTitle = TextOf(G, "BottomPlate/Title/Text"); }});
    AddClick(steps, G, "BottomPlate/ButtonItem/CloseBtn");
    steps.push_back({nullptr, [&] { bagClosed = !Global::UI->IsShowing(G); }});

    // 200 gold: the blessing (400) is too dear, the card (120) is not.
    steps.push_back({nullptr, [] { SetGold(200); }});
    std::string dearTip;
    int goldAfterDear = -1;
    bool shopAfterDear = false;
    AddClick(steps, R, "StoreView/EventView/Options/SkillBtn");
    steps.push_back({nullptr, [&] {
                         dearTip = Tip();
                         goldAfterDear = Gold();
                         shopAfterDear = OfferShown();
                     }});
    int goldAfterCard = -1;
    std::string cardTip;
    bool roomClosed = false, sellMode = true;
    
    AddClick(steps, R, "StoreView/EventView/Options/EquipBtn");
    steps.push_back({nullptr, [&] {
                         goldAfterCard = Gold();
                         cardTip = Tip();
                         roomClosed = !Global::UI->IsShowing(R);
                         sellMode = UISelectEventPanel::Store_State;
                     }});
    AddWait(steps, [] { return Fighting(); });
    steps.push_back({nullptr, [] { FrameDriver::RequestQuit(); }});

    WalkOut walkOut;
    walkOut.Watch();
    PaceByRandomRule();
    ASSERT_TRUE(PlaySteps(std::move(steps), 2400));
    EXPECT_EQ(bagTitle, "装备");
    EXPECT_EQ(bagWord, "售卖") << "the bag sells while the shop is open";
    EXPECT_EQ(bagNextTitle, "道具");
    EXPECT_TRUE(bagClosed);
    EXPECT_EQ(dearTip, "金币不足");
    EXPECT_EQ(goldAfterDear, 200);
    EXPECT_TRUE(shopAfterDear);
    EXPECT_EQ(goldAfterCard, 80);
    // One of the product's two cards is handed to the card table.
    EXPECT_TRUE(cardTip == "获得：火球" || cardTip == "获得：陨石") << cardTip;
    EXPECT_TRUE(roomClosed);
    EXPECT_FALSE(sellMode);
    EXPECT_NEAR(walkOut.closedToFight, 2.0, 0.15) << "the walk-out takes 2 s";
}

TEST_F(ShopWindowTest, TheWalkOutThenTheRestRoomAndARandomEventFromTheRoomPanelsButtons) {
    std::vector<Step> steps;
    AddToTheShop(steps);
    AddClick(steps, R, "StoreView/EventView/CancelBtn");
    bool cancelled = false;
    steps.push_back({nullptr, [&] {
                         cancelled = !Global::UI->IsShowing(R) && !UISelectEventPanel::Store_State;
                     }});

    // The second shop: the rest room, through the button row a designer would show. The won
    // fight brings the first card package, and with it its lesson.
    AddWin(steps);
    AddCardLesson(steps, "newbie_find_cardpackage");
    AddWait(steps, [] { return OfferShown(); });
    int goldBeforeRest = -1, goldAfterRest = -1;
    bool restClosed = false;
    steps.push_back({nullptr, [&] {
                         Node(R, "Button")->SetActive(true);
                         Node(R, "Button/RecoverBtn")->SetActive(true);
                         goldBeforeRest = Gold();
                     }});
    AddClick(steps, R, "Button/RecoverBtn");
    AddClick(steps, R, "RecoverView/EventView/Options/GoldBtn");
    steps.push_back({nullptr, [&] {
                         goldAfterRest = Gold();
                         restClosed = !Global::UI->IsShowing(R);
                     }});

    // The third: a random event in its first mode, the first of its options, then its result.
    AddWin(steps);
    AddWait(steps, [] { return OfferShown(); });
    steps.push_back({nullptr, [] {
                         Node(R, "Button")->SetActive(true);
                         // The event drawn: 3, whose first option "祈祷" ends in a result.
                         Random::InitState(7);
                     }});
    const UIPanelType E = UIPanelType::BattleEvent;
    AddClick(steps, R, "Button/RandomBtn", [] { return Shown(R, "Button/RandomBtn"); });
    int eventId = -1;
    std::string title, optionTitle;
    bool extraHidden = false;
    steps.push_back({[E] { return Shown(E, "EventView"); }, [&] {
                         auto* dialog = dynamic_cast<UIBattleEventPanel*>(Global::UI->GetPanel(E));
                         eventId = dialog->GetArg().eventCfg != nullptr ? dialog->GetArg().eventCfg->id
                                                                       : -1;
                         title = TextOf(E, "EventView/textTitle");
                         optionTitle = TextOf(E, "EventView/Options/Option0/Text");
                         extraHidden = Shown(E, "EventView/Options/Option2") &&
                                       !Shown(E, "EventView/Options/Option3");
                     }});
    AddClick(steps, E, "EventView/Options/Option0");
    bool resultShown = false;
    float attackBefore = -1.0f, attackAfter = -1.0f;
    bool dialogClosed = false;
    steps.push_back({nullptr, [&] {
                         resultShown = Shown(E, "ResultView") && !Shown(E, "EventView");
                         attackBefore =
                             Global::BattleSys->Player()->GetProperty(Battle::PropertyId::ATTACK);
                     }});
    AddClick(steps, E, "ResultView/imgOptionBg/btnSure");
    steps.push_back({nullptr, [&] {
                         attackAfter =
                             Global::BattleSys->Player()->GetProperty(Battle::PropertyId::ATTACK);
                         dialogClosed = !Global::UI->IsShowing(E);
                     }});
    steps.push_back({nullptr, [] { FrameDriver::RequestQuit(); }});

    WalkOut walkOut;
    walkOut.Watch();
    PaceByRandomRule();
    ASSERT_TRUE(PlaySteps(std::move(steps), 4000));
    EXPECT_TRUE(cancelled);
    EXPECT_NEAR(walkOut.closedToFight, 2.0, 0.15) << "the walk-out takes 2 s";
    EXPECT_GE(goldAfterRest - goldBeforeRest, 300);
    EXPECT_LE(goldAfterRest - goldBeforeRest, 600);
    EXPECT_TRUE(restClosed);
    ASSERT_EQ(eventId, 3);
    EXPECT_EQ(title, ConfigManager::GetCfg<CfgBattleEvent>(3, false)->des);
    EXPECT_EQ(optionTitle, "祈祷");
    EXPECT_TRUE(extraHidden) << "three options: the fourth button is hidden";
    EXPECT_TRUE(resultShown);
    // "Property --name ATTACK --value 5".
    EXPECT_FLOAT_EQ(attackAfter - attackBefore, 5.0f);
    EXPECT_TRUE(dialogClosed);
}

}  // namespace
