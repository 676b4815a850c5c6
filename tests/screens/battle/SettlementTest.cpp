// The settlement dialog: its text names the gene points the button then banks, and the button's
// steps run in order with their effects on the family line, the relics, the run and the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleScreenFixture.h"
#include "config/CfgGenealogy.h"
#include "config/ConfigManager.h"
#include "core/StringHelper.h"
#include "data/BagInterface.h"
#include "data/GenealogyInterface.h"
#include "data/RelicsInterface.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/ui/Text.h"
#include "screens/battle/SettlementData.h"
#include "screens/battle/UISettlementPanel.h"
#include "ui/UITextComp.h"

namespace {

// Opens the settlement dialog directly, without a fight, and presses its button. OpenSettlement
// packs the outcome, the level and the hero's name into the data the panel is given; the panel's
// number and text must match what the battle system computes. The button then banks that number,
// adds a generation, empties gold and bag, and returns to the main panel. Level and seniority are
// set before opening.
class SettlementTest : public BattleScreenTest {
protected:
    UISettlementPanel* OpenSettlement(bool cleared, int level) {
        auto data = std::make_shared<SettlementData>();
        data->IsClearance = cleared;
        data->CurLevel = level;
        data->Name = hero->Name;
        _ui->OpenPanel(UIPanelType::Settlement, data);
        return dynamic_cast<UISettlementPanel*>(_ui->GetPanel(UIPanelType::Settlement));
    }
    std::string Content(UISettlementPanel* panel) {
        auto* text =
            panel->GetGameObject()->Find("Dialogue/Content")->GetComponent<platform::Text>();
        return text->GetText();
    }
    // A family line without a stored list counts as 0 generations.
    static size_t Generations() {
        auto items = GenealogyInterface::Items();
        return items ? items->size() : 0;
    }
    platform::Inventory& Inventory() { return *platform::InventoryRegistry::First(); }
    int Held(const char* purpose) { return Inventory().GetCollection(purpose)->Count(); }
};

TEST_F(SettlementTest, TheTextNamesTheGenePointsOfAClearedOrALostRun) {
    SetLevel(9, 10);
    for (bool cleared : {true, false}) {
        UISettlementPanel* panel = OpenSettlement(cleared, 9);
        const int n = battle->GetPulse(cleared);
        EXPECT_EQ(panel->PulseNumber(), n);
        // Built from the panel's own template, first text for a cleared run and second for a lost
        // one, so the wording can change without breaking this comparison.
        const std::string expected = StringHelper::Replace(
            UISettlementPanel::kTexts[cleared ? 0 : 1], "{0}", std::to_string(n));
        EXPECT_EQ(Content(panel), expected);
        // Guards the template itself: if it lost its "{0}", the comparison above would still pass,
        // but this one would not.
        EXPECT_NE(expected.find("<color=#da6700>血脉点数+" + std::to_string(n) + "</color>"),
                  std::string::npos);
        _ui->ClosePanel(UIPanelType::Settlement, false);
    }
}

TEST_F(SettlementTest, TheButtonBanksTheRunInOrderAndKeepsTheRelicsForTheHeirs) {
    SetLevel(6, 10);
    hero->seniority = 2;
    // Gold, an item and two pieces of equipment give the button something to clear. Only the piece
    // in "Relic" may survive.
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Gold, 350);
    const int pulse = Server::DataMgr::Get<std::int32_t>(Server::PropertyId::PulseNum);
    BagInterface::AddItem(101, 1);
    Inventory().Add("Relic", Inventory().Database()->CreateItem("eq_flame_sword"));
    Inventory().Add("Secondary", Inventory().Database()->CreateItem("eq_cloth_armor"));
    const size_t generations = Generations();

    UISettlementPanel* panel = OpenSettlement(false, 6);
    const int n = panel->PulseNumber();
    // Cleared just before the click, so the exact comparison below sees only the button's own
    // entries.
    log.clear();
    panel->OnClickButton();

    EXPECT_EQ(Generations(), generations + 1);
    EXPECT_EQ(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::PulseNum), pulse + n);
    EXPECT_EQ(Gold(), 0);
    auto bag = BagInterface::Items();
    EXPECT_TRUE(!bag || bag->empty());
    EXPECT_FALSE(Showing(UIPanelType::Settlement));
    EXPECT_TRUE(Showing(UIPanelType::Main));
    // The save keys go before the last save, which leaves the stats out.
    ASSERT_EQ(log, (EventLog{"OnClearBattle", "SaveAll(true)"}));
    EXPECT_EQ(Held("Relic"), 1) << "the heirs' relics stay";
    EXPECT_EQ(Held("Secondary"), 0);
    // The relic record of this generation, found by the next one on the level of the death.
    auto relic = RelicsInterface::GetRelicsByLevel(3, 6);
    // Looked up as the heir would do it: generation 2 + 1 = 3, on level 6 where the run ended.
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->roleName, hero->Name);
    EXPECT_EQ(relic->gold, 0);
}

TEST_F(SettlementTest, AHeroOfSeniorityZeroLeavesNoRelicRecord) {
    SetLevel(4, 10);
    // The lookup below uses generation 0 + 1 = 1 and level 4, where a record of this hero would be
    // found.
    hero->seniority = 0;
    OpenSettlement(false, 4)->OnClickButton();
    EXPECT_EQ(RelicsInterface::GetRelicsByLevel(1, 4), nullptr);
}

}  // namespace
