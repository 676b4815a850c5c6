// The rest room, reached through the room panel's row: the restore on entry, the figure, and
// its three offers, each of which leaves the room.
#include <gtest/gtest.h>

#include <string>

#include "data/RoleInterface.h"
#include "run/IChangeSkill.h"
#include "screens/battle/RecoverView.h"
#include "screens/battle/RoomScreenFixture.h"
#include "screens/battle/UISelectEventPanel.h"

namespace {

// Enters the rest room by the same row a player uses and tries each of its offers. The stub skill
// bar ignores everything except refreshes, which it counts, so a test can tell that an upgrade
// reached the bar. Rest opens the room panel and presses its recover row; ArriveFigure then brings
// the offers on screen, and only after that does a test take one. Gold, points and the role's
// skills are read back from the server data, while npcs and recovers record the figure and the
// restore.
class CountingSkillBar : public IChangeSkill {
public:
    void SetReplaceSkillState(bool, std::int32_t, std::int32_t) override {}
    void SelectedAddSkill(std::int32_t, std::int32_t) override {}
    void SelectSkillUpgrade(std::int32_t) override {}
    void RefreshPlayerSkill() override { ++refreshes; }
    void SuccessReplaceSkill(std::function<void()>) override {}
    int refreshes = 0;
};

class RestRoomTest : public RoomScreenTest {
protected:
    void SetUp() override {
        RoomScreenTest::SetUp();
        // The battle only holds a pointer to this member, so TearDown must unhook it before the
        // fixture goes away. The null check there covers a battle that was never created.
        battle->ChangeSkill = &skillBar;
    }
    void TearDown() override {
        if (battle != nullptr) battle->ChangeSkill = nullptr;
        RoomScreenTest::TearDown();
    }
    RecoverView* Rest() {
        _ui->OpenPanel(UIPanelType::SelectEvent, std::string("shop_1"));
        auto* panel = Panel<UISelectEventPanel>(UIPanelType::SelectEvent);
        // Drops whatever opening the panel recorded, so the lists hold only what entering the room
        // causes.
        npcs.clear();
        recovers.clear();
        panel->OnRecoverBtn();
        return panel->Recover();
    }
    CountingSkillBar skillBar;
};

TEST_F(RestRoomTest, EnteringRestoresAFifthAndTheOffersShowOnArrival) {
    RecoverView* rest = Rest();
    ASSERT_EQ(recovers.size(), 1u);
    EXPECT_FLOAT_EQ(recovers[0].first, 0.2f);
    EXPECT_FLOAT_EQ(recovers[0].second, 0.2f);
    EXPECT_TRUE(Playing("ClickBonfire"));
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_EQ(npcs[0].Path, "Prefab/Effect/RecoverSpine");
    // The offers stay hidden until the figure has arrived.
    EXPECT_FALSE(Active(UIPanelType::SelectEvent, "RecoverView/EventView"));
    ArriveFigure();
    EXPECT_TRUE(Active(UIPanelType::SelectEvent, "RecoverView/EventView"));
    EXPECT_FALSE(Active(UIPanelType::SelectEvent, "Button"));
    EXPECT_TRUE(Playing("ElfConversation"));
    (void)rest;
}

TEST_F(RestRoomTest, EachOfferGivesItsGiftAndLeaves) {
    struct Case {
        const char* button;
        int goldMin, goldMax, pulseMin, pulseMax;
        const char* tip;
    };
    // Ranges are inclusive. A 0 to 0 range demands that an offer leaves the other currency alone:
    // GoldBtn must give 300 to 600 gold and no points.
    const Case cases[] = {
        {"SkillUpgradeBtn", 0, 0, 0, 0, ""},
        {"GoldBtn", 300, 600, 0, 0, "获得金币"},
        {"InheritedBtn", 0, 0, 3, 5, "获得遗传点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetGold(0);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::PulseNum, 0);
        // Leaves one level 1 skill as the only candidate for the upgrade. If the lookup finds
        // nothing, the list stays empty and at(0) below throws.
        hero->ListSkill.clear();
        if (auto skill = RoleInterface::GetSkill(10000, 1)) hero->ListSkill.push_back(*skill);
        // Closes the tip of the previous case, so the one read below comes from this offer.
        _ui->ClosePanel(UIPanelType::BlueLightTips, false);
        skillBar.refreshes = 0;
        RecoverView* rest = Rest();
        ArriveFigure();
        const std::string button = c.button;
        if (button == "SkillUpgradeBtn") rest->OnSkillUpgradeBtn();
        if (button == "GoldBtn") rest->OnGoldBtn();
        if (button == "InheritedBtn") rest->OnInheritedBtn();

        EXPECT_GE(Gold(), c.goldMin);
        EXPECT_LE(Gold(), c.goldMax);
        const int pulses = Value(Server::PropertyId::PulseNum);
        EXPECT_GE(pulses, c.pulseMin);
        EXPECT_LE(pulses, c.pulseMax);
        if (button == "SkillUpgradeBtn") {
            // Reads the role from the server data again: the skill has gone from level 1 to 2.
            EXPECT_EQ(Server::DataMgr::Get<Server::Role>(1)->ListSkill.at(0).Level, 2);
            EXPECT_EQ(skillBar.refreshes, 1);
        } else {
            // The amount varies within its range, so the expected tip is built from what was
            // really received: 450 gold gives "获得金币450".
            const int amount = button == "GoldBtn" ? Gold() : pulses;
            EXPECT_EQ(Tip(), c.tip + std::to_string(amount));
        }
        EXPECT_FALSE(Showing(UIPanelType::SelectEvent));
        // The first entry is the figure appearing on entry, the second the same figure being
        // hidden on leaving.
        ASSERT_EQ(npcs.size(), 2u);
        EXPECT_FALSE(npcs[1].IsShow);
        EXPECT_EQ(npcs[1].Path, "Prefab/Effect/RecoverSpine");
    }
}

}  // namespace
