// The battle shop as the battle screen reaches it after a won fight: a skill bought into full
// slots keeps the shop open, and refuses leaving, until the skill bar's slot choice is made;
// then the shop leaves by itself and the next fight follows.
#include <gtest/gtest.h>

#include <string>

#include "data/RoleInterface.h"
#include "platform/ui/Text.h"
#include "run/RunDirectorView.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/StoreView.h"
#include "screens/battle/UIGetGoodsPanel.h"
#include "screens/battle/UIPlayerSkill.h"
#include "screens/battle/UISelectEventPanel.h"

namespace {

class ShopVisitTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Four skills fill the slots; none of them is one the shop sells.
        hero->ListSkill.clear();
        for (int id : {10010, 10011, 10012, 10013}) {
            if (auto skill = RoleInterface::GetSkill(id, 1))
                hero->ListSkill.push_back(*skill);
        }
        ASSERT_TRUE(RoleInterface::IsSkillMax());
        // The hero wins at once.
        hero->Attack = 1000000;
        hero->HpMax = 1000000;
        hero->Hp = 1000000;
        // Shipped "shop_1": a skill book (10000 to 10009) for 300 in its first slot.
        RunDirectorView::SetForTests(nullptr, [] { return std::string("shop_1"); });
    }

    StoreView* Store() const {
        auto* room = dynamic_cast<UISelectEventPanel*>(_ui->GetPanel(UIPanelType::SelectEvent));
        return room != nullptr ? room->Store() : nullptr;
    }
    bool OfferShown() const {
        if (!Showing(UIPanelType::SelectEvent)) return false;
        platform::GameObject* offer =
            _ui->GetPanel(UIPanelType::SelectEvent)->GetGameObject()->Find("StoreView/EventView");
        return offer != nullptr && offer->ActiveInHierarchy();
    }
    std::string Tip() const {
        if (!Showing(UIPanelType::BlueLightTips)) return {};
        platform::GameObject* text =
            _ui->GetPanel(UIPanelType::BlueLightTips)->GetGameObject()->Find("Image/Text");
        return text != nullptr ? text->GetComponent<platform::Text>()->GetText() : std::string();
    }
};

TEST_F(ShopVisitTest, ASkillBoughtIntoFullSlotsEndsTheVisitOnlyAfterItsSlotIsChosen) {
    UIBattlePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return OfferShown(); }, 40.0f)) << "the shop after the won fight";
    const int fights = analytics.Count("round_start");
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Gold, 1000);

    Store()->OnProductBtn(0);
    EXPECT_EQ(Gold(), 700);
    auto* dialog = dynamic_cast<UIGetGoodsPanel*>(_ui->GetPanel(UIPanelType::GetGoods));
    ASSERT_TRUE(dialog != nullptr && Showing(UIPanelType::GetGoods));
    const int bought = dialog->GetArg()->Id;
    dialog->OnClickSure();
    StepFrames(1);
    ASSERT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::ReplaceSkill);

    // Leaving, by the cancel button, is refused while the slot is being chosen.
    Store()->OnCancelBtn();
    EXPECT_EQ(Tip(), "请选择替换技能");
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(UISelectEventPanel::Store_State);

    // The tap on a slot replaces its skill and ends the visit.
    UIPlayerSkill* slot = panel->GetPlayerView()->SkillButton(1);
    ASSERT_NE(slot, nullptr);
    slot->OnClickSkill();
    EXPECT_EQ(hero->ListSkill.at(1).SkillId, bought);
    EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
    EXPECT_FALSE(UISelectEventPanel::Store_State);
    ASSERT_TRUE(RunUntil([&] { return analytics.Count("round_start") > fights; }, 5.0f))
        << "the next fight follows the walk-out";
}

}  // namespace
