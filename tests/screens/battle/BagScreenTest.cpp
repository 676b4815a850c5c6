// The bag screen: pages, prices, marking and settling, the detail view's actions, and a basket
// left marked when the run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BagInterface.h"
#include "data/RoleInterface.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemInfo.h"
#include "run/IChangeSkill.h"
#include "screens/battle/BagGoodsView.h"
#include "screens/battle/RoomScreenFixture.h"
#include "screens/battle/UIBagItem.h"
#include "screens/battle/UIBagPanel.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::LogLine;

// Turns each skill-bar call into one line of text, so a test can check the method, its arguments
// and the number of calls by comparing strings.
class RecordingSkillBar : public IChangeSkill {
public:
    void SetReplaceSkillState(bool state, std::int32_t skillId, std::int32_t level) override {
        // std::to_string on a bool goes through int, so true is written as "1": replacing with
        // skill 10005 at level 3 records "replace 1 10005 3".
        calls.push_back("replace " + std::to_string(state) + " " + std::to_string(skillId) + " " +
                        std::to_string(level));
    }
    void SelectedAddSkill(std::int32_t id, std::int32_t level) override {
        calls.push_back("add " + std::to_string(id) + " " + std::to_string(level));
    }
    void SelectSkillUpgrade(std::int32_t id) override {
        calls.push_back("upgrade " + std::to_string(id));
    }
    void RefreshPlayerSkill() override { calls.push_back("refresh"); }
    // The callback is dropped and nothing is recorded, so a test that needs a replacement to
    // finish must broadcast OnReplaceSkill itself.
    void SuccessReplaceSkill(std::function<void()>) override {}
    std::vector<std::string> calls;
};

class BagScreenTest : public RoomScreenTest {
protected:
    void SetUp() override {
        RoomScreenTest::SetUp();
        // The battle gets the address of a fixture member, so this must follow the base SetUp, and
        // TearDown must take the pointer back before the fixture goes away.
        battle->ChangeSkill = &skillBar;
    }
    void TearDown() override {
        // Unhooked before the base teardown, so nothing that runs there can call into the
        // recorder. The check covers a setup that left no battle.
        if (battle != nullptr) battle->ChangeSkill = nullptr;
        RoomScreenTest::TearDown();
    }

    // The new good's uid.
    static int Store(int cfgId, int level = 1) {
        // The new uid is found by difference: the bag is listed before and after the add, and the
        // first uid missing from the earlier list is returned. This relies on the earlier list not
        // changing when the good is added.
        const auto before = BagInterface::Items();
        BagInterface::AddItem(cfgId, level);
        const auto after = BagInterface::Items();
        for (const auto& item : *after) {
            bool known = false;
            // The earlier list may be null, in which case no uid counts as known and the first
            // good listed is the new one.
            if (before)
                for (const auto& old : *before) known = known || old->uid == item->uid;
            if (!known) return item->uid;
        }
        // Reached only when the add brought no new uid, so 0 means that nothing was stored.
        return 0;
    }
    // Reads the list without a null check, so call it only while the bag holds something. The
    // returned shared pointer keeps the good alive even after it is taken out of the bag.
    static std::shared_ptr<Server::BagItem> Good(int uid) {
        const auto items = BagInterface::Items();
        for (const auto& item : *items)
            if (item->uid == uid) return item;
        return nullptr;
    }
    // Unlike Good, this accepts a null list and treats it as an empty bag, so it can be asked
    // after the last good has been sold, used or worn.
    static bool Holds(int uid) {
        const auto items = BagInterface::Items();
        if (!items) return false;
        for (const auto& item : *items)
            if (item->uid == uid) return true;
        return false;
    }

    UIBagPanel* Open() {
        _ui->OpenPanel(UIPanelType::Bag);
        StepFrames(1);
        return Panel<UIBagPanel>(UIPanelType::Bag);
    }
    // The bound cell that shows the good of that uid.
    UIBagItem* CellOf(UIBagPanel* panel, int uid) {
        // Cells without data are skipped. ADD_FAILURE marks the test as failed but doesn't stop
        // it, so a miss still hands null to the caller.
        for (UIBagItem* item : panel->Items()) {
            if (item->data && item->data->bagItem->uid == uid) return item;
        }
        ADD_FAILURE() << "no cell shows uid " << uid;
        return nullptr;
    }
    std::string Title() const { return TextAt(UIPanelType::Bag, "BottomPlate/Title/Text"); }

    RecordingSkillBar skillBar;
};

// Page 0 is skills, 1 equipment and 2 items, and the panel opens on 1. The side buttons carry the
// names of the neighbouring pages, so their texts must change with the wrap as well.
TEST_F(BagScreenTest, PagesWrapBothWaysAndTheCounterReadsGoodsOverCells) {
    Store(101);
    Store(102);
    UIBagPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PageIndex(), 1);
    EXPECT_EQ(Title(), "装备");
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/ButtonItem/LeftBtn/Text"), "技能");
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/ButtonItem/RightBtn/Text"), "道具");
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/CellNumber/Text"), "槽位：2/12");
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/ButtonItem/DiscardBtn/Text"), "弃置");

    // Two steps left go from 1 to 0 and then to 2; one step right then returns from 2 to 0.
    panel->OnLeftBtn();
    EXPECT_EQ(Title(), "技能");
    panel->OnLeftBtn();
    EXPECT_EQ(panel->PageIndex(), 2) << "left of the first page is the last";
    EXPECT_EQ(Title(), "道具");
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/ButtonItem/RightBtn/Text"), "技能");
    panel->OnRightBtn();
    EXPECT_EQ(panel->PageIndex(), 0) << "right of the last page is the first";

    // Capturing starts before the click because the warning is logged during it. The page shown is
    // now skills, so the two stored pieces of equipment don't count and the text starts with 0.
    Log::Capture log;
    panel->OnUnlockBtn();
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/CellNumber/Text"), "槽位：0/18");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "看广告增加槽位"));
    EXPECT_EQ(Gold(), 1000) << "unlocking is free";
}

// A consumable's price is its store cost times a level factor of 75, 86 or 97 for levels 1 to 3,
// so 3002 with cost 2 gives 2 * 97 = 194 at level 3. Equipment takes its price from its rarity:
// 75, 100, 250 or 500.
TEST_F(BagScreenTest, PricesFollowTheLevelForConsumablesAndTheRarityTableOtherwise) {
    struct Case {
        int cfgId;
        int rank;
        int price;
    };
    // 3001 and 3002 cost 1 and 2 in the store; 101, 102, 103 and 109 are of rarity 0 to 3.
    const Case cases[] = {{3001, 1, 75},  {3001, 2, 86},  {3001, 3, 97},  {3002, 3, 194},
                          {101, 1, 75},   {102, 1, 100},  {103, 1, 250},  {109, 1, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cfgId) + " at level " + std::to_string(c.rank));
        // The level has to be set before pricing, since GetPrice receives only the good and its
        // page.
        SetRank(c.rank);
        auto item = std::make_shared<Server::BagItem>();
        item->cfgId = c.cfgId;
        // The page is passed along with the good and has to match its kind; in this table ids
        // above 3000 are the consumables.
        const StoreType page = c.cfgId > 3000 ? StoreType::Drug : StoreType::Equip;
        EXPECT_EQ(UIBagItem::GetPrice(BagData{item, page}), c.price);
    }
}

TEST_F(BagScreenTest, AGoodOfUnpricedRarityIsPricedZeroWithOneWarning) {
    // Good 103 has rarity 2, so removing that key leaves it without a price while the other
    // rarities keep theirs.
    battle->ShopPrice.erase(2);
    auto item = std::make_shared<Server::BagItem>();
    item->cfgId = 103;
    Log::Capture log;
    EXPECT_EQ(UIBagItem::GetPrice(BagData{item, StoreType::Equip}), 0);
    // Priced a second time on purpose: the result must again be 0, but without another warning.
    EXPECT_EQ(UIBagItem::GetPrice(BagData{item, StoreType::Equip}), 0);
    int warnings = 0;
    // The lines are counted one by one, because Contains would only tell that the warning
    // appeared, not how often.
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("no ShopPrice for rarity 2") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(BagScreenTest, SettlingSellsInTheShopAndDiscardsElsewhere) {
    for (const bool inShop : {true, false}) {
        SCOPED_TRACE(inShop ? "in the shop" : "elsewhere");
        // Set before the panel opens, since the button text checked right after opening depends on
        // it.
        UISelectEventPanel::Store_State = inShop;
        // The first pass ends with 1250 gold, so the second needs the starting amount again for
        // its own sum.
        SetGold(1000);
        const int uid = Store(103);
        // Both passes share one fixture, so the bag model is emptied before opening to keep the
        // previous pass's goods out of this one.
        Bag()->ClearBagData();
        UIBagPanel* panel = Open();
        EXPECT_EQ(TextAt(UIPanelType::Bag, "BottomPlate/ButtonItem/DiscardBtn/Text"),
                  inShop ? "售卖" : "弃置");
        panel->OnDiscardBtn();
        EXPECT_TRUE(Active(UIPanelType::Bag, "BottomPlate/SellItem"));
        EXPECT_FALSE(Active(UIPanelType::Bag, "BottomPlate/ButtonItem"));
        UIBagItem* cell = CellOf(panel, uid);
        ASSERT_NE(cell, nullptr);
        cell->OnClick();
        EXPECT_TRUE(cell->IsMarked());
        // Good 103 has rarity 2 and so records 250 in the shop. Elsewhere the mark records 0,
        // which is why discarding later leaves the gold at 1000.
        EXPECT_EQ(cell->RecordedPrice(), inShop ? 250 : 0);

        panel->OnRightBtn();
        EXPECT_EQ(panel->PageIndex(), 1) << "the page stays while marking";
        panel->OnCloseBtn();
        EXPECT_TRUE(Showing(UIPanelType::Bag)) << "the panel stays while marking";

        panel->OnSureBtn();
        EXPECT_FALSE(Holds(uid));
        EXPECT_EQ(Gold(), inShop ? 1250 : 1000);
        EXPECT_TRUE(UIBagPanel::Check_Bag_Sell) << "confirm stays in marking";
        // Cancel has to come before close, because the close button does nothing while marking is
        // on. It also leaves marking switched off for the next pass.
        panel->OnCancelBtn();
        EXPECT_FALSE(UIBagPanel::Check_Bag_Sell);
        panel->OnCloseBtn();
        EXPECT_FALSE(Showing(UIPanelType::Bag));
    }
}

// The two goods have different prices, 100 for 102 and 500 for 109, so taking the wrong entry out
// of the basket would show in both the price list and the final gold.
TEST_F(BagScreenTest, MarkingThenUnmarkingLeavesTheBasketAsItWas) {
    UISelectEventPanel::Store_State = true;
    const int first = Store(102);
    const int second = Store(109);
    UIBagPanel* panel = Open();
    panel->OnDiscardBtn();
    CellOf(panel, first)->OnClick();
    // A copy taken with one good marked; comparing whole lists later checks the remaining price
    // itself, not just the count.
    const std::vector<std::int32_t> before = Bag()->BasketPrices();
    ASSERT_EQ(Bag()->BasketCount(), 1u);

    UIBagItem* cell = CellOf(panel, second);
    cell->OnClick();
    EXPECT_EQ(Bag()->BasketCount(), 2u);
    cell->OnClick();
    EXPECT_FALSE(cell->IsMarked());
    EXPECT_EQ(cell->RecordedPrice(), 0);
    EXPECT_EQ(Bag()->BasketCount(), 1u);
    EXPECT_EQ(Bag()->BasketPrices(), before);

    // Only 102 is still marked, so the gold goes from 1000 to 1100; with 109 left in the basket it
    // would reach 1600.
    panel->OnSureBtn();
    EXPECT_EQ(Gold(), 1100) << "only the good still marked is sold";
    EXPECT_TRUE(Holds(second));
}

TEST_F(BagScreenTest, ABasketStillMarkedWhenTheRunEndsIsDroppedWithItsMarks) {
    UISelectEventPanel::Store_State = true;
    const int uid = Store(109);
    UIBagPanel* panel = Open();
    panel->OnDiscardBtn();
    CellOf(panel, uid)->OnClick();
    // Closed through the UI manager because the panel's own close button is ignored while marking,
    // and the basket must still be marked at this point.
    _ui->ClosePanel(UIPanelType::Bag, false);
    StepFrames(1);

    // The run ends: the settlement empties the bag and the bag model.
    BagInterface::AllRemoveBag();
    Bag()->ClearBagData();
    // The next run's first good happens to draw the same uid.
    const int drawn = Store(109);
    // Fetched while the good is still in the bag, because the next steps remove it and put the
    // same object back under the old uid.
    const auto good = Good(drawn);
    ASSERT_NE(good, nullptr);
    BagInterface::ReduceItem(drawn);
    // The uid inside the good and the key it is stored under must agree, since Holds and CellOf
    // compare the good's own uid.
    good->uid = uid;
    Server::DataMgr::SetValue<Server::BagItem>(uid, good);
    const int next = uid;

    panel = Open();
    EXPECT_FALSE(UIBagPanel::Check_Bag_Sell);
    EXPECT_TRUE(Active(UIPanelType::Bag, "BottomPlate/ButtonItem"));
    EXPECT_FALSE(Active(UIPanelType::Bag, "BottomPlate/SellItem"));
    // Marking is entered and confirmed without a click on any cell. A mark surviving from the last
    // run would match the reused uid, sell the new good and raise the gold to 1500.
    panel->OnDiscardBtn();
    panel->OnSureBtn();
    EXPECT_EQ(Gold(), 1000) << "nothing is paid for goods that are gone";
    EXPECT_TRUE(Holds(next)) << "the new good keeps its place";
}

TEST_F(BagScreenTest, TheDetailViewOffersAndDoesTheGoodsAction) {
    // An empty call means the skill bar isn't checked for that case, while an empty tip is still
    // compared and means that no tip may show. The action follows from heroSkills: one skill
    // leaves a free slot, four fill them, and an owned skill is upgraded.
    struct Case {
        const char* what;
        int cfgId;
        int level;
        std::vector<int> heroSkills;
        BagGoodsType type;
        const char* confirm;
        const char* call;
        const char* tip;
    };
    const Case cases[] = {
        {"a new skill with a free slot", 10001, 2, {10000}, BagGoodsType::WearSkill, "佩戴技能",
         "add 10001 2", "佩戴成功"},
        {"an owned skill with full slots", 10001, 1, {10000, 10001, 10002, 10003},
         BagGoodsType::UpgradeSkill, "升级技能", "upgrade 10001", "升级成功"},
        {"a new skill with full slots", 10005, 3, {10000, 10001, 10002, 10003},
         BagGoodsType::ReplaceSkill, "替换技能", "replace 1 10005 3", ""},
        {"a potion", 3002, 1, {}, BagGoodsType::UsePotion, "使用", "", "使用成功"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, and each expects exactly one recorded call or one recovery,
        // so leftovers from the case before must go.
        skillBar.calls.clear();
        recovers.clear();
        hero->ListSkill.clear();
        for (int id : c.heroSkills)
            if (auto skill = RoleInterface::GetSkill(id, 1)) hero->ListSkill.push_back(*skill);
        const int uid = Store(c.cfgId, c.level);
        Bag()->ClearBagData();
        UIBagPanel* panel = Open();
        // The panel opens on equipment, where neither skills nor potions have a cell, so the right
        // page is shown before looking for one.
        panel->RefreshPage(c.type == BagGoodsType::UsePotion ? 2 : 0);
        StepFrames(1);
        UIBagItem* cell = CellOf(panel, uid);
        ASSERT_NE(cell, nullptr);
        cell->OnClick();
        BagGoodsView* view = panel->GoodsView();
        ASSERT_TRUE(Active(UIPanelType::Bag, "BagGoodsView"));
        EXPECT_EQ(view->Type(), c.type);
        EXPECT_EQ(TextAt(UIPanelType::Bag, "BagGoodsView/SureBtn/Text"), c.confirm);
        EXPECT_EQ(TextAt(UIPanelType::Bag, "BagGoodsView/Title/Text"),
                  c.type == BagGoodsType::UsePotion ? "消耗品" : "技能");
        EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/UIEquipCompared"));

        view->OnSureBtn();
        // Replacing takes two steps: confirming only asks the skill bar for a slot, and the good
        // stays in the bag with both buttons hidden until the event arrives. The checks after this
        // block then hold for all cases alike.
        if (c.type == BagGoodsType::ReplaceSkill) {
            EXPECT_TRUE(Holds(uid)) << "kept until the skill bar reports the slot";
            EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/SureBtn"));
            EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/ExitBtn"));
            EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(1);
        }
        if (*c.call != '\0') {
            ASSERT_EQ(skillBar.calls.size(), 1u);
            EXPECT_EQ(skillBar.calls[0], c.call);
        }
        // The fixture's recovers list gets one pair per use; potion 3002 gives 0.5 in the first
        // value and nothing in the second.
        if (c.type == BagGoodsType::UsePotion) {
            ASSERT_EQ(recovers.size(), 1u);
            EXPECT_FLOAT_EQ(recovers[0].first, 0.5f);
            EXPECT_FLOAT_EQ(recovers[0].second, 0.0f);
        }
        EXPECT_FALSE(Holds(uid));
        EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView"));
        EXPECT_EQ(Tip(), c.tip);
        // The tip is closed before the next case, because the replacement case expects an empty
        // tip and would otherwise read the one left by the upgrade.
        _ui->ClosePanel(UIPanelType::BlueLightTips, false);
        panel->OnCloseBtn();
        StepFrames(1);
    }
}

TEST_F(BagScreenTest, WearingEquipmentComparesItsItemAndPutsItIntoTheSlot) {
    // Two weapons: 103 "蛮力战斧" is worn first, then 101 "木质短剑" replaces it. Between fights
    // a battlefield holds the hero's worn equipment.
    battle->InitBattlefield();
    // Both weapons are stored before opening, so the panel shows a cell for each and stays open
    // through both changes.
    const int axe = Store(103);
    const int sword = Store(101);
    UIBagPanel* panel = Open();
    const std::string left = "BagGoodsView/UIEquipCompared/Left";
    const std::string right = "BagGoodsView/UIEquipCompared/Right";
    CellOf(panel, axe)->OnClick();
    BagGoodsView* view = panel->GoodsView();
    EXPECT_EQ(view->Type(), BagGoodsType::WearEquip);
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BagGoodsView/SureBtn/Text"), "佩戴装备");
    EXPECT_TRUE(Active(UIPanelType::Bag, "BagGoodsView/UIEquipCompared"));
    EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/Other"));
    EXPECT_TRUE(Active(UIPanelType::Bag, "BagGoodsView/SureBtn"));
    // The comparison shows the good's item, and nothing worn beside it.
    EXPECT_TRUE(Active(UIPanelType::Bag, right));
    // The name is searched for within the text, so anything else the label shows around it doesn't
    // matter.
    EXPECT_NE(TextAt(UIPanelType::Bag, right + "/Name/Text").find("蛮力战斧"), std::string::npos);
    EXPECT_FALSE(Active(UIPanelType::Bag, left));

    view->OnSureBtn();
    // The worn item's name is the good's config id written as text, which is why "103" is expected
    // here and "101" after the replacement.
    platform::ItemInfo worn = battle->GetItemInfoAtSlot("103");
    ASSERT_NE(worn.item, nullptr);
    EXPECT_EQ(worn.item->Name(), "103");
    EXPECT_FALSE(Holds(axe));
    EXPECT_EQ(Tip(), "佩戴成功");
    EXPECT_EQ(skeletonRefreshes, 1);
    _ui->ClosePanel(UIPanelType::BlueLightTips, false);

    // The second weapon is compared with the worn one and replaces it.
    CellOf(panel, sword)->OnClick();
    EXPECT_EQ(view->Type(), BagGoodsType::ReplaceEquip);
    EXPECT_EQ(TextAt(UIPanelType::Bag, "BagGoodsView/SureBtn/Text"), "替换装备");
    EXPECT_TRUE(Active(UIPanelType::Bag, left));
    EXPECT_NE(TextAt(UIPanelType::Bag, left + "/Name/Text").find("蛮力战斧"), std::string::npos);
    EXPECT_NE(TextAt(UIPanelType::Bag, right + "/Name/Text").find("木质短剑"), std::string::npos);
    view->OnSureBtn();
    worn = battle->GetItemInfoAtSlot("101");
    ASSERT_NE(worn.item, nullptr);
    EXPECT_EQ(worn.item->Name(), "101");
    EXPECT_EQ(Tip(), "替换成功");
    EXPECT_FALSE(Holds(sword));
}

// The view is filled directly through Setting, with a good that was never stored and a callback
// that does nothing. Confirming must be impossible and its button hidden, but the exit button
// stays so the view can still be left.
TEST_F(BagScreenTest, EquipmentWithoutAnEquipRowOffersNoConfirm) {
    // A consumable record's id on the equipment page stands for a good without an Equip row.
    auto item = std::make_shared<Server::BagItem>();
    item->uid = 99;
    item->cfgId = 3001;
    UIBagPanel* panel = Open();
    panel->GoodsView()->Setting(BagData{item, StoreType::Equip}, [] {});
    EXPECT_FALSE(panel->GoodsView()->CanConfirm());
    EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/UIEquipCompared/Right"));
    EXPECT_FALSE(Active(UIPanelType::Bag, "BagGoodsView/SureBtn"));
    EXPECT_TRUE(Active(UIPanelType::Bag, "BagGoodsView/ExitBtn"));
}

}  // namespace
