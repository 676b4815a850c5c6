// The hero sheet: the level-up's price, preview and effect on both the record and the hero unit,
// the fighting values, the every-third-fight bonus, and the equipment slots' taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardScreenFixture.h"
#include "battle/PropertyId.h"
#include "core/StringHelper.h"
#include "data/RoleAttributeTable.h"
#include "platform/inventory/ItemSlotCollectionView.h"
#include "platform/inventory/ItemView.h"
#include "screens/battle/OnClickEquipedItem.h"
#include "screens/battle/RoleRaceTable.h"
#include "screens/battle/UIPlayerEquipPanel.h"

namespace {

// Runs the hero sheet against a hero with known figures. The record (hero) and the fighting unit
// made from it are separate stores, so the tests read both: At gives the sheet's labels, Stat the
// unit's values. Record values must be set before the unit is opened, and gold, fight count or
// worn items are changed through the data store and the fixture's helpers around Open.
class HeroSheetTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        hero->HpMax = 300;
        hero->Hp = 300;
        hero->MpMax = 100;
        hero->Mp = 100;
        hero->Attack = 20;
        hero->AttackSpeed = 1.0f;
        hero->SkillCd = 0.25f;
        hero->RaceId = 2;
        hero->IsMan = true;
        // Comes after the record is filled, so the unit starts with these figures; the label test
        // relies on it when it expects an attack of 20.
        OpenHeroUnit();
        // The race table is shared by the whole process. Only race 2, the hero's RaceId, gets a
        // name and a colour.
        RoleRaceTable::Get().names = {{2, "精灵"}};
        RoleRaceTable::Get().colours = {{2, "53de00"}};
    }
    void TearDown() override {
        // Puts an empty table back, so that the entries from SetUp don't reach later tests.
        RoleRaceTable::Get() = RoleRaceTable();
        RewardScreenTest::TearDown();
    }
    // The sheet is opened without a battle panel (the null argument), and 0.4 s pass before it is
    // handed back.
    UIPlayerEquipPanel* Open() {
        Global::UI->OpenPanel<UIBattlePanel*>(UIPanelType::PlayerEquip, nullptr);
        StepSeconds(0.4f);
        return Panel<UIPlayerEquipPanel>(UIPanelType::PlayerEquip);
    }
    std::string At(const std::string& path) const { return Text(UIPanelType::PlayerEquip, path); }
    // Reads the unit, not the record; a level-up has to reach both.
    float Stat(const char* name) const { return HeroUnit()->CellData().GetStatCurrentValue(name); }
};

TEST_F(HeroSheetTest, ThePriceRisesWithTheLevelAndExactGoldIsEnough) {
    UIPlayerEquipPanel* panel = Open();
    // Opening the sheet asks for exactly one pause and no resume.
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    EXPECT_EQ(At("Box/UpgradeBtn/Gold"), "<color=#0D521D>消耗：400</color>");
    // Exactly the price at level 1: 400 - 400 leaves 0, and the next price is 600.
    SetGold(400);
    panel->OnClickUpgrade();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(hero->Level, 2);
    EXPECT_EQ(At("Box/UpgradeBtn/Gold"), "<color=#0D521D>消耗：600</color>");
    EXPECT_EQ(MsgBox(), "");

    // One coin short of 600. The refusal must leave both gold and level as they were.
    SetGold(599);
    panel->OnClickUpgrade();
    EXPECT_EQ(MsgBox(), "金币不足，无法升级");
    EXPECT_EQ(Gold(), 599);
    EXPECT_EQ(hero->Level, 2);
}

TEST_F(HeroSheetTest, ThePreviewJoinsItsEntriesWithSlashes) {
    platform::OrderedMap<int32_t, float> one;
    one.Set(5, 5.0f);
    EXPECT_EQ(UIPlayerEquipPanel::PreviewText(1, one), "升至Lv2：攻击力+5");
    platform::OrderedMap<int32_t, float> three;
    // The keys go in as 2, 8, 5 and the text must keep that order; sorted by key, attack (5) would
    // come before the crit rate (8). The level shown is the one to be reached, so 4 gives Lv5.
    three.Set(2, 10.0f);
    three.Set(8, 0.01f);
    three.Set(5, 5.0f);
    EXPECT_EQ(UIPlayerEquipPanel::PreviewText(4, three),
              "升至Lv5：生命值+10/暴击率+" + StringHelper::ToNeedPercentage(0.01f) + "/攻击力+5");
}

TEST_F(HeroSheetTest, ALevelUpAddsTheShownPreviewToTheRecordAndTheUnitAndAFightKeepsIt) {
    UIPlayerEquipPanel* panel = Open();
    EXPECT_EQ(At("Box/UpgradeTips"), UIPlayerEquipPanel::PreviewText(1, panel->Preview()));
    // A copy of the record, raised by hand with the gains the sheet is showing. It is made before
    // the click, so it holds the gains of this level-up and not those of a later one.
    Server::Role expected = *hero;
    expected.Level += 1;
    for (const auto& [key, value] : panel->Preview()) RoleAttributeTable::Add(expected, key, value);
    const float level = Stat("Level");

    // More than the 400 needed, so the price can't stop the level-up.
    SetGold(1000);
    panel->OnClickUpgrade();
    EXPECT_FLOAT_EQ(Stat("Level"), level + 1);
    EXPECT_FLOAT_EQ(Stat("Attack"), static_cast<float>(expected.Attack));
    EXPECT_FLOAT_EQ(Stat("HpMax"), static_cast<float>(expected.HpMax));
    EXPECT_FLOAT_EQ(Stat("Crit"), expected.Cr);
    // The label shows the unit's attack as a whole number, with the fraction cut off.
    EXPECT_EQ(At("Box/Info/Attack"),
              "伤害：" + std::to_string(static_cast<int>(HeroUnit()->GetProperty(
                             Battle::PropertyId::ATTACK))));

    // A won fight copies the unit's stats back into the record: the gains stay.
    HeroUnit()->CellData().CopyStatsToRole();
    // The copy overwrites the record with the unit's stats. Had the level-up raised only the
    // record, the gains would be lost at this point.
    EXPECT_EQ(hero->Level, expected.Level);
    EXPECT_EQ(hero->Attack, expected.Attack);
    EXPECT_EQ(hero->HpMax, expected.HpMax);
    EXPECT_FLOAT_EQ(hero->Cr, expected.Cr);
    EXPECT_FLOAT_EQ(hero->CritHit, expected.CritHit);
    EXPECT_FLOAT_EQ(hero->HpDrain, expected.HpDrain);
}

TEST_F(HeroSheetTest, TheTwelveLabelsShowTheUnitsValuesWithTheRealCooldownReduction) {
    Open();
    const std::vector<std::pair<std::string, std::string>> prefixes = {
        {"Attack", "伤害："},       {"AttackSpeed", "攻速："}, {"ReduceRate", "伤害减免："},
        {"HpRecover", "生命恢复："}, {"MpRecover", "魔法恢复："}, {"CR", "暴击率："},
        {"CritHit", "暴击伤害："},   {"HpDrain", "吸血："},     {"Lucky", "幸运值："},
        {"SkillCd", "技能冷却减少："}, {"Defence", "防御："},   {"Shield", "护盾："}};
    // Checks the caption of each label only; a failure names the node and its text. Exact values
    // follow for the figures fixed in SetUp.
    for (const auto& [node, prefix] : prefixes)
        EXPECT_TRUE(At("Box/Info/" + node).starts_with(prefix)) << node << ": " << At("Box/Info/" + node);
    EXPECT_EQ(At("Box/Info/Attack"), "伤害：20");
    // A whole float prints without decimals: 1.0 becomes 1.
    EXPECT_EQ(At("Box/Info/AttackSpeed"), "攻速：1");
    EXPECT_EQ(At("Box/Info/SkillCd"), "技能冷却减少：0.25") << "the unit's SkillCd stat";
    EXPECT_TRUE(At("Box/Info/HpRecover").ends_with("/s"));
    EXPECT_EQ(At("Box/Name/Text"), "hero");
    // Race 2 resolves through the table filled in SetUp, both for the name and for the colour tag.
    EXPECT_EQ(At("Box/TipsBtn/Race"), "种族:<color=#53de00>精灵</color>");
}

TEST_F(HeroSheetTest, TheBonusWaitsForTheThirdFight) {
    Server::DataMgr::SetValue<int32_t>(Server::PropertyId::BattleNum, 2);
    SetGold(0);
    UIPlayerEquipPanel* panel = Open();
    EXPECT_FALSE(Active(UIPanelType::PlayerEquip, "Box/GetGoodsBtn/RedItem"));
    EXPECT_EQ(At("Box/GetGoodsBtn/Text"), "广告奖励(2/3战斗)");
    // A click at two fights out of three pays nothing, so gold stays at 0.
    panel->OnClickGetGoods();
    EXPECT_EQ(Gold(), 0);

    Server::DataMgr::SetValue<int32_t>(Server::PropertyId::BattleNum, 3);
    StepSeconds(0.5f);
    panel = Open();
    EXPECT_TRUE(Active(UIPanelType::PlayerEquip, "Box/GetGoodsBtn/RedItem"));
    panel->OnClickGetGoods();
    // Gold was 0 before the click, so the balance is the payout itself. It may be any amount from
    // 100 to 500, ends included, and the message must name the same amount.
    EXPECT_GE(Gold(), 100);
    EXPECT_LE(Gold(), 500);
    EXPECT_EQ(MsgBox(), "获取金币：" + std::to_string(Gold()));
    // Paying resets the count, which brings the label back to 0/3 and hides the red dot without
    // reopening the sheet.
    EXPECT_EQ(Server::DataMgr::Get<int32_t>(Server::PropertyId::BattleNum), 0);
    EXPECT_EQ(At("Box/GetGoodsBtn/Text"), "广告奖励(0/3战斗)");
    EXPECT_FALSE(Active(UIPanelType::PlayerEquip, "Box/GetGoodsBtn/RedItem"));
}

TEST_F(HeroSheetTest, ATapOnAWornPieceShowsItAloneAndAnEmptySlotIsIgnored) {
    Open();
    platform::GameObject* weapons = Node(UIPanelType::PlayerEquip, "Box/Equip/Weapons");
    ASSERT_NE(weapons, nullptr);
    auto* module = weapons->GetComponent<OnClickEquipedItem>();
    ASSERT_NE(module, nullptr);
    // Called directly, with no piece in the slot: the tap must not open the comparison.
    module->OnClickItem();
    EXPECT_FALSE(Active(UIPanelType::PlayerEquip, "Box/UIEquipCompared"));

    Wear("eq_wood_sword");
    // The sheet stays open while the sword is put on, so the slot has to pick up the change by
    // itself. The next tap depends on it.
    ASSERT_NE(weapons->GetComponent<platform::ItemView>()->Info(), nullptr)
        << "the slot view follows the inventory";
    module->OnClickItem();
    EXPECT_TRUE(Active(UIPanelType::PlayerEquip, "Box/UIEquipCompared"));
    EXPECT_TRUE(Active(UIPanelType::PlayerEquip, "Box/CloseEquipInfo"));
    // The worn piece is shown in the right half, with nothing to compare it to on the left.
    EXPECT_FALSE(Active(UIPanelType::PlayerEquip, "Box/UIEquipCompared/Left"));
    EXPECT_EQ(At("Box/UIEquipCompared/Right/Name/Text"), "新手长剑");
}

}  // namespace
