// The battle screen's dialogs in a real window under a private X server, the real game from its
// start-up, once the first fight runs: an equipment reward confirmed into its slot, the hero
// sheet's level-up, a relic picked from the list and confirmed (the real route after a won fight),
// and the HUD's blessing list with a held icon. Clicks and holds go through SDL's own event queue
// at the nodes' centres.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleWindowFixture.h"
#include "battle/CampType.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Relics.h"
#include "data/RelicsInterface.h"
#include "data/Role.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemView.h"
#include "platform/ui/Text.h"
#include "run/CellData.h"
#include "run/GetGoodsData.h"
#include "screens/battle/UIGetGoodsPanel.h"
#include "screens/battle/UIRelicsEquipView.h"

namespace {

using namespace platform;

// The tests first build a list of steps, a condition to wait for (or null) and an action, and
// PlaySteps then runs it. The actions write into locals of the test by reference, so those locals
// are meaningful only after PlaySteps returns, which is where the expectations stand.
class RewardWindowTest : public BattleWindowFixture {
protected:
    // The first fight's round has begun and its hero stands.
    static bool Fighting() {
        // Polled from the start-up on, when neither panel nor battle system need exist yet, so the
        // null checks must come before the calls they guard.
        UIBattlePanel* p = Battle();
        return p != nullptr && p->BattleTimer() > 0 && Global::BattleSys != nullptr &&
               Global::BattleSys->Player() != nullptr;
    }
    // The dialog's box has finished scaling in, so a button stays where it was pressed.
    static bool Settled(UIPanelType type, const std::string& box) {
        // The node may not exist while the dialog is still being opened; that counts as not
        // settled, and the step goes on waiting.
        GameObject* go = Node(type, box);
        return go != nullptr && Global::UI->IsShowing(type) &&
               std::abs(go->GetRectTransform()->LocalScale().x - 1.0f) < 1e-3f;
    }
    static std::string TextAt(UIPanelType type, const std::string& path) {
        GameObject* go = Node(type, path);
        Text* text = go != nullptr ? go->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static int32_t Gold() { return Server::DataMgr::Get<int32_t>(Server::PropertyId::Gold); }
    static std::shared_ptr<Server::Role> Hero() { return Server::DataMgr::Get<Server::Role>(1); }
    // A stat of the hero unit's cell; -1 without one.
    static float HeroStat(const char* name) {
        // The cell is found by comparing its unit with the battle's Player, so the result does not
        // depend on the order or number of cells in the player's camp.
        for (const auto& cell :
             Global::BattleSys->DicCellData[static_cast<int32_t>(CampType::Player)]) {
            if (cell != nullptr && cell->unit != nullptr && cell->unit == Global::BattleSys->Player())
                return cell->GetStatCurrentValue(name);
        }
        return -1.0f;
    }
    // Falls back to the first registered inventory when the battle system holds none; the result
    // can still be null, so callers check it.
    static Inventory* HeroInventory() {
        return Global::BattleSys->PlayerInventory != nullptr ? Global::BattleSys->PlayerInventory
                                                             : InventoryRegistry::First();
    }
    // The index-th shown cell of a recycling list's content.
    static GameObject* ShownCell(UIPanelType type, const std::string& content, int index) {
        // A missing content node ends in null as well, which lets a step poll this before the
        // panel is open.
        GameObject* parent = Node(type, content);
        int seen = 0;
        for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
            GameObject* cell = parent->GetChild(i);
            // The counter moves only for active children, because the && stops at an inactive one.
            // With children hidden, shown, shown, index 1 gives the third child.
            if (cell->ActiveSelf() && seen++ == index)
                return cell;
        }
        return nullptr;
    }
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the pivot:
    // (100, 200) and (300, 260) give (200, 230). The UI camera then turns that into the screen
    // point SDL expects.
    static Vector2 CentreOf(GameObject* go) {
        auto corners = go->GetRectTransform()->WorldCorners();
        return RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(),
                                                        (corners[0] + corners[2]) * 0.5f);
    }
    // A click on whatever node find gives once it is shown (and ready, when given).
    static void AddClickOn(std::vector<Step>& steps, std::function<GameObject*()> find,
                           std::function<bool()> ready = nullptr) {
        // find is kept as a function and called anew in each step, since the node does not exist
        // yet when the list is built and a list may reuse its cells in between.
        steps.push_back({[find, ready] {
                             GameObject* go = find();
                             return go != nullptr && go->ActiveInHierarchy() &&
                                    (!ready || ready());
                         },
                         [find] {
                             ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(CentreOf(find()), true));
                         }});
        // The release is a step of its own, so the press is handled as a separate event before it.
        steps.push_back({nullptr, [find] {
                             ASSERT_TRUE(
                                 sdl::SyntheticInput::PushMouseButton(CentreOf(find()), false));
                         }});
        // Idle steps that give the click time to take effect before the next step looks at the
        // result.
        for (int i = 0; i < 12; ++i)
            steps.push_back({nullptr, [] {}});
    }
};

TEST_F(RewardWindowTest, AnEquipmentRewardsConfirmPutsThePieceIntoTheSheetsSlot) {
    const UIPanelType G = UIPanelType::GetGoods;
    const UIPanelType E = UIPanelType::PlayerEquip;
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    // Opens the reward dialog directly with a hand-made reward, so this test does not depend on
    // what a won fight would give.
    steps.push_back({Fighting, [] {
                         auto data = std::make_shared<GetGoodsData>();
                         data->Type = GetGoodsType::Equip;
                         data->strId = "eq_wood_sword";
                         Global::UI->OpenPanel(UIPanelType::GetGoods, data);
                     }});
    std::string offered;
    steps.push_back({[G] { return Settled(G, "Box"); },
                     [&] { offered = TextAt(G, "Box/UIEquipCompared/Right/Name/Text"); }});
    AddClick(steps, G, "Box/SureBtn");
    bool closed = false;
    std::string worn;
    // Two results of the confirm are read before the hero sheet opens: the dialog is gone, and the
    // battle system itself reports the piece as worn.
    steps.push_back({nullptr, [&] {
                         closed = !Global::UI->IsShowing(G);
                         ItemInfo info = Global::BattleSys->GetItemInfoAtSlot("eq_wood_sword");
                         worn = info.item ? info.item->Name() : "";
                     }});
    AddClick(steps, UIPanelType::Battle, "PlayerView/Info/RoleBtn");
    std::string slot;
    // Reads the slot through its view, so the sheet's display is tested separately from the
    // inventory state taken above.
    steps.push_back({[E] { return Settled(E, "Box"); }, [&] {
                         GameObject* weapons = Node(E, "Box/Equip/Weapons");
                         auto* view = weapons != nullptr ? weapons->GetComponent<ItemView>() : nullptr;
                         const ItemInfo* info = view != nullptr ? view->Info() : nullptr;
                         slot = info != nullptr && info->item ? info->item->Name() : "";
                     }});
    PlaySteps(std::move(steps), 2400);
    // The dialog shows the display name, while the item is identified by its id in the checks
    // below.
    EXPECT_EQ(offered, "新手长剑");
    EXPECT_TRUE(closed);
    EXPECT_EQ(worn, "eq_wood_sword");
    EXPECT_EQ(slot, "eq_wood_sword") << "the sheet's weapon slot shows the piece";
}

// A fresh hero starts at level 0: the first level-up costs 200 gold, the second 400.
TEST_F(RewardWindowTest, TheSheetsSecondLevelUpTakesFourHundredGoldAndChangesItsLabels) {
    const UIPanelType E = UIPanelType::PlayerEquip;
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    // Enough for both level-ups with a remainder that tells them apart: 1000 - 200 = 800, then 800
    // - 400 = 400.
    steps.push_back({Fighting, [] {
                         Server::DataMgr::SetValue<int32_t>(Server::PropertyId::Gold, 1000);
                     }});
    AddClick(steps, UIPanelType::Battle, "PlayerView/Info/RoleBtn");
    // The -1 defaults cannot be mistaken for a real reading, so a step that never ran fails the
    // checks, including the one for level 0.
    struct Seen {
        int32_t level = -1, gold = -1, unitLevel = -1;
        std::string price, tips;
    };
    Seen seen[3];
    // The first pass only takes the starting values; the next two click first and read afterwards,
    // so seen[i] is the state after i level-ups.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            AddClick(steps, E, "Box/UpgradeBtn");
        // i is copied because the loop is over when the step runs; seen is captured by reference
        // so the reading reaches the test.
        steps.push_back({[E] { return Settled(E, "Box"); }, [&seen, i, E] {
                             seen[i] = {Hero()->Level, Gold(),
                                        static_cast<int32_t>(HeroStat("Level")),
                                        TextAt(E, "Box/UpgradeBtn/Gold"),
                                        TextAt(E, "Box/UpgradeTips")};
                         }});
    }
    PlaySteps(std::move(steps), 2400);
    EXPECT_EQ(seen[0].level, 0);
    EXPECT_EQ(seen[0].gold, 1000);
    // The label gives the price of the next level, not the one just paid: 200 at level 0, 400 at
    // level 1, 600 at level 2.
    EXPECT_EQ(seen[0].price, "<color=#0D521D>消耗：200</color>");
    EXPECT_EQ(seen[1].level, 1);
    EXPECT_EQ(seen[1].gold, 800);
    EXPECT_EQ(seen[1].price, "<color=#0D521D>消耗：400</color>");
    EXPECT_TRUE(seen[1].tips.starts_with("升至Lv2：")) << seen[1].tips;
    EXPECT_EQ(seen[2].level, 2);
    EXPECT_EQ(seen[2].gold, 400) << "the second level-up took 400";
    EXPECT_EQ(seen[2].price, "<color=#0D521D>消耗：600</color>");
    EXPECT_TRUE(seen[2].tips.starts_with("升至Lv3：")) << seen[2].tips;
    // Compared with the first reading, since the unit's own starting level is not assumed here.
    EXPECT_EQ(seen[2].unitLevel, seen[0].unitLevel + 2) << "the hero unit levels up too";
}

// The hero is made the fourth generation, with two ancestors' relics waiting on the level the
// fight ends on (an elite fight keeps the level, a plain one moves on): once the monsters fall,
// the relic spirit comes and its dialog lists the three pieces the hero's inventory holds.
TEST_F(RewardWindowTest, ARelicPickedFromTheListAndConfirmedIsOfferedInTheRewardDialog) {
    const UIPanelType R = UIPanelType::Relics;
    const UIPanelType G = UIPanelType::GetGoods;
    const std::string content = "SelectEquipView/svItems/Content";
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    steps.push_back({Fighting, [] {
                         Inventory* inventory = HeroInventory();
                         ASSERT_NE(inventory, nullptr);
                         // The order matters: the list is expected to show the pieces as they were
                         // added, so index 1 is the iron helm checked at the end.
                         for (const char* name : {"eq_wood_sword", "eq_iron_helm", "eq_chain_mail"})
                             ASSERT_TRUE(
                                 inventory->Add("Relic", InventoryRegistry::CreateItem(name)).item);
                         Global::BattleSys->Player()->SetProperty(Battle::PropertyId::SENIORITY, 4);
                         const int32_t rank =
                             Server::DataMgr::Get<int32_t>(Server::PropertyId::Rank);
                         // back = 1 gives generation 3 on the current rank, and back = 2 gives
                         // generation 2 on the rank after it. One of the two therefore matches
                         // whether or not the level moves on.
                         for (int32_t back = 1; back <= 2; ++back) {
                             auto relic = std::make_shared<Server::Relics>();
                             relic->seniority = 4 - back;
                             relic->roleName = "先祖" + std::to_string(back);
                             relic->deadLevel = rank + back - 1;
                             RelicsInterface::Save(relic);
                         }
                         // One hit point is left to each enemy, so the fight is still won by the
                         // game's own attacks and takes its real route to the relic dialog, just
                         // sooner.
                         for (const auto& cell : Global::BattleSys->DicCellData[static_cast<int32_t>(
                                  CampType::Enemy)]) {
                             if (cell != nullptr && cell->unit != nullptr)
                                 cell->unit->SetProperty(Battle::PropertyId::HP, 1.0f);
                         }
                     }});
    // Looked up when the click happens, since the relic dialog opens long after this line.
    auto second = [R, content] { return ShownCell(R, content, 1); };
    AddClickOn(steps, second, [R] { return Global::UI->IsShowing(R); });
    int32_t picked = -1;
    // Read between the tap and the confirm, so it shows the choice made by the tap alone.
    steps.push_back({nullptr, [&] { picked = UIRelicsEquipView::SelectIndex; }});
    AddClick(steps, R, "SelectEquipView/btnSure");
    std::string offered, offeredName;
    bool relicsClosed = false;
    // Takes the offer both from the panel's argument and from its label, so a wrong item and a
    // wrong display can be told apart.
    steps.push_back({[G] { return Settled(G, "Box"); }, [&] {
                         auto* panel = dynamic_cast<UIGetGoodsPanel*>(Global::UI->GetPanel(G));
                         offered = panel != nullptr && panel->arg ? panel->arg->strId : "";
                         offeredName = TextAt(G, "Box/UIEquipCompared/Right/Name/Text");
                         relicsClosed = !Global::UI->IsShowing(R);
                     }});
    PlaySteps(std::move(steps), 3000);
    EXPECT_EQ(picked, 1) << "the tapped item is picked";
    EXPECT_EQ(offered, "eq_iron_helm");
    EXPECT_EQ(offeredName, "铁盔");
    EXPECT_TRUE(relicsClosed);
}

TEST_F(RewardWindowTest, TheHudsBlessingButtonOpensTheListAndAHeldIconShowsItsDetails) {
    const UIPanelType C = UIPanelType::CheckBless;
    std::vector<Step> steps;
    AddPrologue(steps);
    AddTutorial(steps);
    AddCardLesson(steps);
    // Replaces the whole list before the panel opens, so the count label must read exactly 2.
    steps.push_back({Fighting, [] { Hero()->BlessList = {"bless_01", "bless_07"}; }});
    AddClick(steps, UIPanelType::Battle, "PlayerView/Info/BlessBtn");
    auto first = [C] { return ShownCell(C, "ScrollView/Content", 0); };
    std::string count;
    bool hiddenBefore = false;
    // The details are checked for being hidden in the same step that presses, just before the
    // button goes down. Without that, a panel that always shows them would pass.
    steps.push_back({[first] { return first() != nullptr; }, [&, first] {
                         count = TextAt(C, "BlessNumber/Text");
                         hiddenBefore = !Shown(C, "EffectItem");
                         ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(
                             CentreOf(first()->Find("Box/BlessIcon")), true));
                     }});
    // The button stays down through these steps, which makes it a hold and not a click.
    for (int i = 0; i < 20; ++i)
        steps.push_back({nullptr, [] {}});
    bool heldShows = false;
    std::string name, effect;
    // The details are read before the release is pushed; the other way round, the hold might
    // already have ended.
    steps.push_back({nullptr, [&, first] {
                         heldShows = Shown(C, "EffectItem");
                         name = TextAt(C, "EffectItem/Name/Text");
                         effect = TextAt(C, "EffectItem/Text");
                         ASSERT_TRUE(sdl::SyntheticInput::PushMouseButton(
                             CentreOf(first()->Find("Box/BlessIcon")), false));
                     }});
    // A short wait, so the release has been handled before the details are expected to be gone.
    for (int i = 0; i < 3; ++i)
        steps.push_back({nullptr, [] {}});
    bool hiddenAfter = false;
    steps.push_back({nullptr, [&] { hiddenAfter = !Shown(C, "EffectItem"); }});
    PlaySteps(std::move(steps), 2400);
    EXPECT_EQ(count, "数量：2");
    EXPECT_TRUE(hiddenBefore);
    EXPECT_TRUE(heldShows) << "shown while the finger is down";
    EXPECT_EQ(name, "勇气");
    EXPECT_EQ(effect, "攻击力提高5%");
    EXPECT_TRUE(hiddenAfter) << "hidden once it lifts";
}

}  // namespace
