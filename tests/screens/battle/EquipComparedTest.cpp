// The equipment comparison as the reward dialog shows it: which halves show, the name colour and
// story, the skill lines (coloured on the right only, rowless skills left out) and the effect
// line with its line breaks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RewardScreenFixture.h"
#include "core/StringHelper.h"
#include "platform/base/Color.h"
#include "run/GetGoodsData.h"
#include "screens/battle/UIEquipCompared.h"
#include "screens/battle/UIGetGoodsPanel.h"

namespace {

// Every path in these tests starts with this prefix. It ends in a slash, so callers append
// "Left/..." or "Right/..." directly.
const std::string kHalf = "Box/UIEquipCompared/";

// Opens the reward dialog on a chosen equipment piece and reads back what the two halves show.
// Left is the worn piece, Right the offered one. A test first dresses the hero with Wear if it
// needs a comparison, then calls Open, then reads.
class EquipComparedTest : public RewardScreenTest {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so the edit is in place when the base prepares the
        // tables. Tables other than tbequip pass through untouched.
        tableEdit = [](const std::string& file, QuarnConfig::JsonNode& table) {
            if (file != "tbequip") return;
            for (QuarnConfig::JsonNode& row : table) {
                if (row["id"] == "eq_flame_sword")
                    row["effectText"] = "普通攻击有几率灼烧目标。\\n持续三秒。";
            }
        };
        RewardScreenTest::SetUp();
    }
    // The rarity goes in with the reward. The extra ids stand for skills the piece gained beyond
    // its fixed ones. One frame runs before the caller reads any node.
    void Open(const std::string& equip, int rarity, std::vector<std::string> extra = {}) {
        auto data = std::make_shared<GetGoodsData>();
        data->Type = GetGoodsType::Equip;
        data->strId = equip;
        data->cardRarity = rarity;
        data->additiveSkillIds = std::move(extra);
        Global::UI->OpenPanel(UIPanelType::GetGoods, data);
        StepFrames(1);
    }
    std::string At(const std::string& path) const {
        return Text(UIPanelType::GetGoods, kHalf + path);
    }
    // The node and its Text component must exist, as neither is checked for null here.
    platform::Color NameColour(const std::string& half) const {
        return Node(UIPanelType::GetGoods, kHalf + half + "/Name/Text")
            ->GetComponent<platform::Text>()
            ->GetColor();
    }
    // Builds the expected rich text from the battle panel's own template for that rarity, putting
    // the line in place of {0}. The rarity is used as an index, so it must not be negative.
    std::string Coloured(int rare, const std::string& line) const {
        return StringHelper::Replace(battle->DicSkillRareTextColor[static_cast<size_t>(rare)],
                                     "{0}", line);
    }
};

TEST_F(EquipComparedTest, WithNothingWornOnlyTheNewPieceShows) {
    Open("eq_iron_helm", 1);
    EXPECT_FALSE(Active(UIPanelType::GetGoods, kHalf + "Left"));
    ASSERT_TRUE(Active(UIPanelType::GetGoods, kHalf + "Right"));
    EXPECT_EQ(At("Right/Name/Text"), "铁盔");
    EXPECT_EQ(NameColour("Right"), battle->DicEquipRareColor.at(1)) << "the reward's rarity";
    EXPECT_EQ(At("Right/Story"), "铁盔，由家族的铁匠打造。");
    EXPECT_FALSE(Active(UIPanelType::GetGoods, kHalf + "Right/Rarity"));
    EXPECT_FALSE(Active(UIPanelType::GetGoods, kHalf + "Right/Effect")) << "no effect text";
    EXPECT_EQ(At("Right/Attributes"), "");
}

// The unknown id stands between two valid ones, so the expected text also proves that skipping it
// leaves no blank line behind.
TEST_F(EquipComparedTest, TheNewPiecesLinesAreColouredTheWornPiecesPlain) {
    Wear("eq_wood_sword");
    Open("eq_flame_sword", 2, {"pt_attack_1", "no_such_skill", "st_cd_s"});
    ASSERT_TRUE(Active(UIPanelType::GetGoods, kHalf + "Left"));
    EXPECT_EQ(At("Left/Name/Text"), "新手长剑");
    // The worn sword has rarity 0, while the reward beside it was opened with 2, so each half must
    // take its colour from its own piece.
    EXPECT_EQ(NameColour("Left"), battle->DicEquipRareColor.at(0));
    EXPECT_EQ(At("Left/Attributes"), "* 攻击力+3") << "the worn sword's own skill, plain";

    EXPECT_EQ(At("Right/Name/Text"), "烈焰之剑");
    EXPECT_EQ(NameColour("Right"), battle->DicEquipRareColor.at(2));
    // Read from the skill table, so the check follows the row's wording.
    const std::string burn = Global::Cfg->GetCfgSkill("ps_attack_burn")->des();
    EXPECT_EQ(At("Right/Attributes"), Coloured(1, "* " + burn) + "\n" +
                                          Coloured(0, "* 攻击力+3") + "\n" +
                                          Coloured(1, "* 技能冷却减少5%"))
        << "fixed skills first, then the slot-point ones; a skill without a row is left out";
    EXPECT_TRUE(Active(UIPanelType::GetGoods, kHalf + "Right/Effect"));
    // Here the \n is one real line break, converted from the two characters that SetUp wrote into
    // the row.
    EXPECT_EQ(At("Right/Effect/Text"), "普通攻击有几率灼烧目标。\n持续三秒。");
}

TEST_F(EquipComparedTest, TheSheetsWayShowsOnePieceAlone) {
    Wear("eq_wood_sword");
    Open("eq_flame_sword", 0);
    auto* panel = Panel<UIGetGoodsPanel>(UIPanelType::GetGoods);
    ASSERT_NE(panel, nullptr);
    // A second comparison object bound to the nodes the dialog already uses, so its refresh
    // overwrites what the dialog drew.
    UIEquipCompared compared;
    compared.Awake(Node(UIPanelType::GetGoods, "Box/UIEquipCompared"));
    // The empty second argument is what hides the left half: with the wooden sword worn, opening
    // the dialog had shown both. The right half changes from the flame sword to the wooden one.
    compared.RefreshEquip(battle->GetItemInfoAtSlot("eq_wood_sword"), std::nullopt);
    EXPECT_FALSE(Active(UIPanelType::GetGoods, kHalf + "Left"));
    EXPECT_EQ(At("Right/Name/Text"), "新手长剑");
}

}  // namespace
