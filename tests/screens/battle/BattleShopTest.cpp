// The battle shop in its room panel: the offer by product count, buying (enough gold or not),
// the delivery by product type, products that cannot be delivered, leaving (refused while a
// skill slot is being chosen), Store_State and the analytics event.
#include <gtest/gtest.h>

#include <string>

#include "config/ParseJson.h"
#include "config/QuarnConfigManager.h"
#include "platform/base/Log.h"
#include "screens/battle/RoomScreenFixture.h"
#include "screens/battle/StoreView.h"
#include "screens/battle/UISelectEventPanel.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Drives the battle shop through the room panel that hosts it, using shop rows appended to the
// shipped table so that product types and prices are under the tests' control. A test sets the
// gold, opens a shop by its row id, lets the announced figure arrive, then calls the view's button
// handlers directly. What happened is read back from the gold, the tip, the sounds, the panels and
// the recorded analytics. The figure must arrive before the offer shows, and the static
// Store_State has to follow each visit from opening to leaving.
class BattleShopTest : public RoomScreenTest {
protected:
    // Wraps the shipped loader. Other tables pass through unchanged, and tblevelshop keeps its
    // shipped rows, so shop_1 can be opened next to the t_ rows added here.
    QuarnConfig::Tables::Loader TableLoader() override {
        return [](const std::string& file) {
            QuarnConfig::JsonNode node = QuarnConfigManager::LoadShippedTable(file);
            if (file != "tblevelshop") return node;
            // The order of the products in a row is the slot number the tests pass to
            // OnProductBtn, so moving an entry changes what a test buys. In t_two slot 0 costs 120
            // and slot 1 is free and pays out 100 gold.
            for (const char* row : {
                     R"({"id": "t_none", "shopType": "normal", "product": []})",
                     R"({"id": "t_two", "shopType": "normal", "product": [
                        {"name": "火球卡", "price": 120, "type": 3,
                         "items": [{"weight": 1, "id": "card_fireball"}]},
                        {"name": "金币袋", "price": 0, "type": 7,
                         "items": [{"weight": 1, "id": "100"}]}]})",
                     R"({"id": "t_rewards", "shopType": "normal", "product": [
                        {"name": "技能书", "price": 300, "type": 0,
                         "items": [{"weight": 1, "id": "10001"}]},
                        {"name": "武器", "price": 350, "type": 2,
                         "items": [{"weight": 1, "id": "101"}]},
                        {"name": "祝福", "price": 400, "type": 1,
                         "items": [{"weight": 1, "id": "bless_01"}]}]})",
                     R"({"id": "t_now", "shopType": "normal", "product": [
                        {"name": "遗传点", "price": 500, "type": 6,
                         "items": [{"weight": 1, "id": "2"}]},
                        {"name": "生命药剂", "price": 100, "type": 5,
                         "items": [{"weight": 1, "id": "80"}]},
                        {"name": "补给卡包", "price": 150, "type": 4,
                         "items": [{"weight": 1, "id": "pack_normal"}]}]})",
                     R"({"id": "t_bad", "shopType": "normal", "product": [
                        {"name": "空", "price": 10, "type": 3, "items": []},
                        {"name": "无卡", "price": 10, "type": 3,
                         "items": [{"weight": 1, "id": "card_none"}]},
                        {"name": "无卡包", "price": 10, "type": 4,
                         "items": [{"weight": 1, "id": "pack_none"}]},
                        {"name": "生命", "price": 10, "type": 5,
                         "items": [{"weight": 1, "id": "abc"}]},
                        {"name": "遗传点", "price": 10, "type": 6,
                         "items": [{"weight": 1, "id": "1.5"}]},
                        {"name": "金币", "price": 10, "type": 7,
                         "items": [{"weight": 1, "id": "x"}]},
                        {"name": "休整", "price": 10, "type": 8,
                         "items": [{"weight": 1, "id": "sk_rest"}]},
                        {"name": "技能", "price": 10, "type": 0,
                         "items": [{"weight": 1, "id": "99999"}]},
                        {"name": "装备", "price": 10, "type": 2,
                         "items": [{"weight": 1, "id": "eq_none"}]},
                        {"name": "祝福", "price": 10, "type": 1,
                         "items": [{"weight": 1, "id": "bless_none"}]}]})"}) {
                node.push_back(QuarnConfig::ParseJson(row));
            }
            return node;
        };
    }

    // With arrive set to false the visit stops between the opening and the figure's arrival, a
    // state in which the panel is up but the offer is still hidden.
    UISelectEventPanel* OpenShop(const std::string& id, bool arrive = true) {
        _ui->OpenPanel(UIPanelType::SelectEvent, id);
        UISelectEventPanel* panel = Panel<UISelectEventPanel>(UIPanelType::SelectEvent);
        if (arrive) ArriveFigure();
        return panel;
    }
    // Looks the view up through the panel at every call instead of keeping a pointer from an
    // earlier visit. A shop must have been opened first.
    StoreView* Store() const { return Panel<UISelectEventPanel>(UIPanelType::SelectEvent)->Store(); }
    // Both halves are needed: the panel already shows while the figure is on its way, and
    // EventView becomes active only on arrival.
    bool ShopOpen() const {
        return Showing(UIPanelType::SelectEvent) && Active(UIPanelType::SelectEvent, "StoreView/EventView");
    }
    // Valid for 0 to 2. The buttons are filled by position, not by kind of product: the first
    // product of t_two is a card, yet it sits on SkillBtn.
    static std::string Slot(int i) {
        static const char* const names[] = {"SkillBtn", "EquipBtn", "BlessBtn"};
        return std::string("StoreView/EventView/Options/") + names[i];
    }
};

TEST_F(BattleShopTest, TheOfferShowsOneButtonPerProductWithItsNameAndPrice) {
    struct Case {
        const char* shop;
        int products;
    };
    for (const Case& c : {Case{"t_none", 0}, Case{"t_two", 2}, Case{"shop_1", 3}}) {
        SCOPED_TRACE(c.shop);
        // Leaving the shop of the previous case recorded a hide request, so each visit starts from
        // an empty list.
        npcs.clear();
        OpenShop(c.shop);
        EXPECT_FALSE(Active(UIPanelType::SelectEvent, "Button")) << "the room row is never seen";
        EXPECT_TRUE(Active(UIPanelType::SelectEvent, "StoreView/BGBlack"));
        // Buttons below the product count are active and the rest hidden: t_two with 2 products
        // shows slots 0 and 1 but not slot 2.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(UIPanelType::SelectEvent, Slot(i)), i < c.products) << i;
        Store()->OnCancelBtn();
        EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
    }
    OpenShop("t_two");
    EXPECT_EQ(TextAt(UIPanelType::SelectEvent, Slot(0) + "/Text"), "火球卡");
    EXPECT_EQ(TextAt(UIPanelType::SelectEvent, Slot(0) + "/Gold"), "120");
    // A price of 0 is shown as a word, not as the digit.
    EXPECT_EQ(TextAt(UIPanelType::SelectEvent, Slot(1) + "/Gold"), "免费");
}

TEST_F(BattleShopTest, AVisitAnnouncesTheFigureAndStoreStateIsTrueExactlyWhileOpen) {
    EXPECT_FALSE(UISelectEventPanel::Store_State);
    OpenShop("t_two", false);
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_TRUE(npcs[0].IsShow);
    EXPECT_EQ(npcs[0].Path, "Prefab/Effect/StoreSpine");
    EXPECT_FALSE(Active(UIPanelType::SelectEvent, "StoreView/EventView")) << "not before arrival";
    // The state is true before the offer can be seen, so it covers the whole visit and not just
    // the time in which buying is possible.
    EXPECT_TRUE(UISelectEventPanel::Store_State);
    ArriveFigure();
    EXPECT_TRUE(ShopOpen());

    Store()->OnCancelBtn();
    EXPECT_FALSE(UISelectEventPanel::Store_State);
    // The request from the opening is still in the list at index 0, so the one made by leaving is
    // at index 1.
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_FALSE(npcs[1].IsShow);
    EXPECT_EQ(npcs[1].Path, "Prefab/Effect/StoreSpine");
    // Leaving does not wait for the figure to go: its request carries no callback, and the panel
    // is closed right after the click.
    EXPECT_FALSE(npcs[1].CallBack);
    EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
    EXPECT_TRUE(Playing("ClickBtn"));
}

TEST_F(BattleShopTest, NotEnoughGoldChangesNothing) {
    // One gold short of the price of 120, the closest amount that must still be refused.
    SetGold(119);
    OpenShop("t_two");
    Store()->OnProductBtn(0);
    EXPECT_EQ(Gold(), 119);
    EXPECT_EQ(Tip(), "金币不足");
    EXPECT_TRUE(Playing("ClickError"));
    EXPECT_TRUE(ShopOpen());
    EXPECT_TRUE(analytics.sent.empty());

    // The refused purchase left the shop open, so the same visit goes on. The free product takes 0
    // and pays the 100 named by its item id, hence 0 - 0 + 100 = 100.
    SetGold(0);
    Store()->OnProductBtn(1);
    EXPECT_EQ(Gold(), 100) << "a free product is bought with no gold";
    EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
}

TEST_F(BattleShopTest, ProductsDeliveredAtOnceEndTheVisitAndAreReported) {
    struct Case {
        const char* shop;
        int slot;
        int gold;
        int pulses;
        const char* tip;
    };
    // The gold column is 1000 less the price: 120 leaves 880, 500 leaves 500, 100 leaves 900 and
    // 150 leaves 850. The 2 pulses come from the item id "2" of the first t_now product.
    const Case cases[] = {
        {"t_two", 0, 880, 0, "获得：火球"},
        {"t_now", 0, 500, 2, ""},
        {"t_now", 1, 900, 0, ""},
        {"t_now", 2, 850, 0, "获得："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + " slot " + std::to_string(c.slot));
        SetGold(1000);
        // The value outlives a visit, so without this reset the 2 pulses of one case would be
        // counted again in the next.
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::PulseNum, 0);
        analytics.sent.clear();
        // Puts away the tip of the previous purchase, so that the check further down reads the
        // text of this one.
        _ui->ClosePanel(UIPanelType::BlueLightTips, false);
        OpenShop(c.shop);
        // Read before buying, while the offer is on screen. The analytics event must carry exactly
        // this name.
        const std::string name =
            TextAt(UIPanelType::SelectEvent, Slot(c.slot) + "/Text");
        Store()->OnProductBtn(static_cast<std::size_t>(c.slot));
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Value(Server::PropertyId::PulseNum), c.pulses);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Whatever follows the prefix in the tip is not checked.
        EXPECT_EQ(Tip().rfind(c.tip, 0), 0u) << Tip();
        EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
        EXPECT_FALSE(UISelectEventPanel::Store_State);
        ASSERT_EQ(analytics.sent.size(), 1u);
        EXPECT_EQ(analytics.sent[0].first, "battle_shop_buy_prodcut");
        EXPECT_EQ(analytics.sent[0].second, (AnalyticsProperties{{"ProdcutName", name}}));
    }
}

// A reward product is settled in two steps: the click takes the gold and opens the dialog, and
// only OnRewardTaken counts the purchase and ends the visit.
TEST_F(BattleShopTest, RewardsArePaidAtOnceAndEndTheVisitOnlyWhenTaken) {
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        SetGold(1000);
        OpenShop("t_rewards");
        Store()->OnProductBtn(static_cast<std::size_t>(slot));
        const int prices[] = {300, 350, 400};
        EXPECT_EQ(Gold(), 1000 - prices[slot]);
        EXPECT_TRUE(Showing(UIPanelType::GetGoods));
        EXPECT_TRUE(ShopOpen()) << "the shop waits for the reward dialog";
        EXPECT_TRUE(UISelectEventPanel::Store_State);
        // The test closes the dialog itself and then reports the reward by hand, in place of a
        // player's click in the dialog.
        _ui->ClosePanel(UIPanelType::GetGoods, false);

        // Must stay in the order of the products in t_rewards and of the prices above, as one slot
        // number indexes all three.
        const GetGoodsType kinds[] = {GetGoodsType::Skill, GetGoodsType::Equip, GetGoodsType::Bless};
        Store()->OnRewardTaken(kinds[slot]);
        EXPECT_EQ(Store()->PurchaseCounts()[static_cast<std::size_t>(kinds[slot])], 1);
        EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
    }
}

TEST_F(BattleShopTest, AProductThatCannotBeDeliveredTakesNoGold) {
    OpenShop("t_bad");
    // The panel has three buttons, but the handler takes an index into the row's products, so
    // calling it directly reaches all ten entries.
    for (std::size_t slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        // Created anew for each slot, so a warning logged for an earlier product cannot satisfy
        // the check for this one.
        Log::Capture log;
        Store()->OnProductBtn(slot);
        // The fixture starts with 1000 gold. It is never set in this test, so any deduction by an
        // earlier slot would show here too.
        EXPECT_EQ(Gold(), 1000);
        EXPECT_TRUE(ShopOpen());
        EXPECT_TRUE(Playing("ClickError"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "shop t_bad cannot deliver product"));
    }
    EXPECT_TRUE(analytics.sent.empty());
    EXPECT_FALSE(Showing(UIPanelType::GetGoods));
}

TEST_F(BattleShopTest, AShopWithoutARowOffersNothingAndCanBeLeft) {
    Log::Capture log;
    OpenShop("t_missing");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no LevelShop row t_missing"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(UIPanelType::SelectEvent, Slot(i)));
    // With no products even index 0 is past the end of the offer, and the click has to be ignored
    // without taking gold.
    Store()->OnProductBtn(0);
    EXPECT_EQ(Gold(), 1000);
    Store()->OnCancelBtn();
    EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
}

TEST_F(BattleShopTest, LeavingIsRefusedWhileASkillSlotIsBeingChosen) {
    bool choosing = true;
    // The hook refers to the local flag instead of copying it, so changing the flag below changes
    // the answer at the next click.
    StoreView::IsChoosingSkillSlot = [&choosing] { return choosing; };
    OpenShop("t_two");
    Store()->OnCancelBtn();
    EXPECT_EQ(Tip(), "请选择替换技能");
    EXPECT_TRUE(Playing("ClickError"));
    EXPECT_TRUE(ShopOpen());
    EXPECT_TRUE(UISelectEventPanel::Store_State);

    // A purchase made meanwhile is kept and its leave refused too: a second one is possible.
    Store()->OnProductBtn(1);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_TRUE(ShopOpen());

    // A refusal leaves nothing behind: the same click succeeds as soon as the flag is down.
    choosing = false;
    Store()->OnCancelBtn();
    EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
}

}  // namespace
