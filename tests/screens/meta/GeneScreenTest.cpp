// The gene screen and the gene dialog with the shipped gene rows: the price ladder up to the
// last level, the lock text of bound genes, the tier gate, the page buttons, and the
// breakthrough path forced into the dialog (no gene state reaches it on its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "GeneScreenFixture.h"
#include "config/Gene.h"
#include "config/UIInfo.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "testing/TempAssets.h"

namespace {

// Works the gene screen and its dialog through their handlers and checks node texts, saved genes
// and points. The usual path sets points or genes, opens the screen, opens the dialog from an item
// or with forced data, confirms, and then calls Settle so that the closing and sliding are over
// before visibility is read. Two plain tests cover the label and price rules without a screen. The
// last fixture builds its own trimmed copy of the assets for a tier with a single page.
TEST_F(GeneScreenTest, OpeningShowsTheDominantTierItsPointsAndPlaysTheGeneMusic) {
    SetPoints(17);
    UIGenePanel* genes = OpenGenes();
    ASSERT_NE(genes, nullptr);
    EXPECT_TRUE(genes->IsDominantGene());
    EXPECT_EQ(GeneText("LeftTop/Text"), "遗传");
    EXPECT_EQ(GeneText("LeftTop/ClickTips"), "所有遗传达到3级后解锁");
    EXPECT_EQ(GeneText("RightTop/Number"), "17");
    EXPECT_TRUE(Active(UIPanelType::Gene, "DominantGene/List"));
    EXPECT_FALSE(Active(UIPanelType::Gene, "ImplicitGene/List"));
    EXPECT_EQ(AudioHelper::playingBackgroundClipName().value_or(""), "Sound/Background/GeneBg");
    // The points follow the store while the screen is open.
    SetPoints(3);
    EXPECT_EQ(GeneText("RightTop/Number"), "3");

    UIGeneItem* item = Item("gene_d01");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Type(), GeneBuyState::Unlock);
    // Nothing is saved for this gene yet, so there is no level to show and the button offers the
    // unlock at the base price.
    EXPECT_FALSE(ItemNode("gene_d01", "Level")->ActiveSelf());
    EXPECT_EQ(ItemNode("gene_d01", "Name")->GetComponent<platform::Text>()->GetText(), "强健");
    EXPECT_EQ(ItemNode("gene_d01", "Button/Text")->GetComponent<platform::Text>()->GetText(),
              "解锁遗传");
    EXPECT_EQ(ItemNode("gene_d01", "Button/Price")->GetComponent<platform::Text>()->GetText(), "2");
    EXPECT_FALSE(ItemNode("gene_d01", "Button/AdText")->ActiveSelf());

    genes->Close();
    EXPECT_FALSE(Showing(UIPanelType::Gene));
    EXPECT_EQ(AudioHelper::playingBackgroundClipName().value_or(""), "Sound/Background/MainBg");
}

// gene_d01: price 2, ladder 1. Exactly the 2 + 3 + 4 + 5 + 6 points it takes to the top.
TEST_F(GeneScreenTest, AGeneClimbsItsPriceLadderToLevelFiveAndEveryStepIsSaved) {
    SetPoints(20);
    OpenGenes();
    // Indexed by the level already held: the price is 2 plus 1 for each such level, so level 0
    // costs 2 and level 4 costs 6.
    const int prices[] = {2, 3, 4, 5, 6};
    const char* toasts[] = {"解锁基因", "升级成功", "升级成功", "升级成功", "升级成功"};
    int points = 20;
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        // Looked up again in each round, so the test does not rely on an item pointer from before
        // the last purchase.
        UIGeneItem* item = Item("gene_d01");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Price(), prices[step]);
        UICheckGenePanel* dialog = OpenDialogOf("gene_d01");
        ASSERT_NE(dialog, nullptr);
        // At step 0 no gene is saved and the dialog offers an unlock. From step 1 on it offers an
        // upgrade and shows the level held, which equals the step.
        EXPECT_EQ(dialog->IsUnlock(), step > 0);
        EXPECT_EQ(DialogText("Box/Price"), std::to_string(prices[step]));
        EXPECT_EQ(DialogText("Box/SureBtn/Text"), step == 0 ? "解锁" : "升级");
        EXPECT_EQ(Active(UIPanelType::CheckGene, "Box/BoxQuality/Level"), step > 0);
        if (step > 0) {
            EXPECT_EQ(DialogText("Box/BoxQuality/Level/Text"), std::to_string(step));
        }
        EXPECT_EQ(DialogText("Box/Describe/Story"), step == 0 ? "" : "下一级：最大生命提高");
        EXPECT_TRUE(ButtonOn(UIPanelType::CheckGene, "Box/SureBtn"));
        dialog->OnSureBtn();
        // The balance runs 20, 18, 15, 11, 6, 0, so the last purchase succeeds with exactly its
        // price left.
        points -= prices[step];
        EXPECT_EQ(Points(), points);
        EXPECT_EQ(Toast(), toasts[step]);
        ASSERT_TRUE(Saved("gene_d01").has_value());
        // Read before Settle: the purchase is stored at once and does not wait for the dialog's
        // closing animation.
        EXPECT_EQ(Saved("gene_d01")->Level, step + 1);
        Settle();
        EXPECT_FALSE(Showing(UIPanelType::CheckGene));
        EXPECT_EQ(ItemNode("gene_d01", "Level/Text")->GetComponent<platform::Text>()->GetText(),
                  std::to_string(step + 1));
    }
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Item("gene_d01")->Type(), GeneBuyState::Max);
    EXPECT_FALSE(ItemNode("gene_d01", "Button")->ActiveSelf());
    // The item's button is gone at the top level, but the item's tap still opens the dialog, now
    // for reading, with neither price nor confirm.
    OpenDialogOf("gene_d01");
    EXPECT_EQ(DialogText("Box/Describe/Story"), "等级与突破已满");
    EXPECT_FALSE(Active(UIPanelType::CheckGene, "Box/SureBtn"));
    EXPECT_FALSE(Active(UIPanelType::CheckGene, "Box/Price"));

    // Every purchase wrote the save file: a new start reads level 5 and no points left.
    Restart();
    _ui->OpenPanel(UIPanelType::MainBg);
    Frames(40);
    ASSERT_TRUE(Saved("gene_d01").has_value());
    EXPECT_EQ(Saved("gene_d01")->Level, 5);
    EXPECT_EQ(Points(), 0);
}

TEST_F(GeneScreenTest, ShortPointsGreyTheConfirmAndTheStorySaysSo) {
    // One point short of the base price of 2.
    SetPoints(1);
    OpenGenes();
    OpenDialogOf("gene_d01");
    EXPECT_FALSE(ButtonOn(UIPanelType::CheckGene, "Box/SureBtn"));
    EXPECT_EQ(DialogText("Box/Describe/Story"), "遗传点不足");
    // A refused tap on the greyed confirm never reaches the purchase.
    EXPECT_EQ(Points(), 1);
    EXPECT_FALSE(Saved("gene_d01").has_value());
}

// gene_i07 is bound to 蛮力 (gene_d02) and 鹰眼 (gene_d05): either at level 3 unlocks it.
TEST_F(GeneScreenTest, ABoundGeneNamesItsBindsUntilOneOfThemIsAtLevelThree) {
    SetPoints(100);
    OpenGenes();
    const char* locked = "解锁：【蛮力】 或 【鹰眼】达到3级";
    // Steps in order: the levels only grow.
    struct Step {
        // The saved levels of the two bound genes, where 0 means not saved at all, and the points
        // held when the dialog opens.
        int d02, d05, points;
        const char* story;
        bool unlockable, confirm;
    };
    // Two genes at level 2 do not add up to an unlock; one of them alone at 3 is enough. The last
    // row has 9 points against a price of 10: the gene counts as unlockable, but the confirm stays
    // off.
    const Step steps[] = {
        {0, 0, 100, locked, false, false},
        {2, 2, 100, locked, false, false},
        {2, 3, 100, "", true, true},
        {2, 3, 9, "遗传点不足", true, false},
    };
    for (const Step& c : steps) {
        SCOPED_TRACE(std::to_string(c.d02) + "/" + std::to_string(c.d05) + "/" +
                     std::to_string(c.points));
        for (auto [id, level] : {std::pair{"gene_d02", c.d02}, std::pair{"gene_d05", c.d05}}) {
            // SaveGene adds the gene even for level 0, which would leave it at level 1, so an
            // unsaved gene has to be skipped. For a gene already saved, the add sets it back to
            // level 1 before the upgrade, so the level is set and not summed.
            if (level > 0)
                SaveGene(id, level);
        }
        SetPoints(c.points);
        // The dialog is given its data directly, because this gene belongs to the implicit tier
        // and the screen is showing the dominant one.
        UICheckGenePanel* dialog = OpenDialog("gene_i07", 10, GeneBuyState::Unlock);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->IsUnlockableGene(), c.unlockable);
        EXPECT_EQ(DialogText("Box/Describe/Story"), c.story);
        EXPECT_EQ(ButtonOn(UIPanelType::CheckGene, "Box/SureBtn"), c.confirm);
        _ui->ClosePanel(UIPanelType::CheckGene, true);
    }
    // The pattern is filled once for each bound gene, with {0} replaced by its name, and the
    // results are joined by the separator.
    EXPECT_EQ(UICheckGenePanel::GetBindIdNames("gene_i07", "<{0}>", "|"), "<蛮力>|<鹰眼>");
}

TEST_F(GeneScreenTest, TheImplicitTierOpensOnlyWithEveryDominantGeneAtLevelThree) {
    const char* dominant[] = {"gene_d01", "gene_d02", "gene_d03", "gene_d04",
                              "gene_d05", "gene_d06", "gene_d07", "gene_d08"};
    for (const char* id : dominant)
        SaveGene(id, 3);
    GeneInterface::AddItem("gene_d08");  // back to level 1
    // One level up from 1 gives 2, so a single gene out of eight is one level short and must hold
    // the whole tier back.
    GeneInterface::GeneUpgrade("gene_d08", 1);
    UIGenePanel* genes = OpenGenes();
    genes->OnSwitchBtn();
    EXPECT_TRUE(genes->IsDominantGene());
    EXPECT_EQ(Toast(), "所有遗传达到3级后可解锁");
    EXPECT_FALSE(Active(UIPanelType::Gene, "ImplicitGene/List"));

    // Brings the last gene to 3. The screen is closed and opened again before the new hint is
    // checked.
    GeneInterface::GeneUpgrade("gene_d08", 1);
    genes->Close();
    genes = OpenGenes();
    EXPECT_EQ(GeneText("LeftTop/ClickTips"), "点击切换隐性遗传");
    genes->OnSwitchBtn();
    EXPECT_FALSE(genes->IsDominantGene());
    EXPECT_EQ(GeneText("LeftTop/Text"), "隐性遗传");
    EXPECT_EQ(GeneText("LeftTop/ClickTips"), "点击切换遗传");
    EXPECT_TRUE(Active(UIPanelType::Gene, "ImplicitGene/List"));
    EXPECT_FALSE(Active(UIPanelType::Gene, "DominantGene/List"));
    ASSERT_NE(Item("gene_i01"), nullptr);
    EXPECT_FALSE(Item("gene_i01")->IsDominant());
    genes->OnSwitchBtn();
    EXPECT_TRUE(genes->IsDominantGene());
    // Every opening starts on the dominant tier again.
    genes->OnSwitchBtn();
    genes->Close();
    EXPECT_TRUE(OpenGenes()->IsDominantGene());
}

TEST_F(GeneScreenTest, PageButtonsFollowThePageAndAPurchaseKeepsThePageShown) {
    UIGenePanel* genes = OpenGenes();
    // Two pages mean indexes 0 and 1: the first page has no way up and the last no way down.
    ASSERT_EQ(genes->Count(), 2);
    EXPECT_FALSE(ButtonOn(UIPanelType::Gene, "TopBtn"));
    EXPECT_TRUE(ButtonOn(UIPanelType::Gene, "DownBtn"));
    genes->OnDownBtn();
    // The slide has to end before the carousel's centre is read.
    Settle();
    EXPECT_EQ(genes->Index(), 1);
    // Index is the panel's own page and CenterIndex the carousel's; the buttons and the visible
    // page agree as long as both match.
    EXPECT_EQ(genes->Dominant()->CenterIndex(), 1);
    EXPECT_TRUE(ButtonOn(UIPanelType::Gene, "TopBtn"));
    EXPECT_FALSE(ButtonOn(UIPanelType::Gene, "DownBtn"));
    // Past the last page stays on it.
    genes->JumpPage(7);
    Settle();
    EXPECT_EQ(genes->Index(), 1);

    SetPoints(3);
    // Item searches just the page in the centre, so finding this gene also confirms that the
    // second page is the one on show.
    ASSERT_NE(Item("gene_d05"), nullptr);
    OpenDialogOf("gene_d05")->OnSureBtn();
    Settle();
    // Confirms that the purchase went through; otherwise the page checks below would hold simply
    // because nothing had happened.
    ASSERT_TRUE(Saved("gene_d05").has_value());
    EXPECT_EQ(genes->Index(), 1);
    EXPECT_EQ(genes->Dominant()->CenterIndex(), 1);
    EXPECT_TRUE(ButtonOn(UIPanelType::Gene, "TopBtn"));
    EXPECT_FALSE(ButtonOn(UIPanelType::Gene, "DownBtn"));
    EXPECT_EQ(ItemNode("gene_d05", "Level/Text")->GetComponent<platform::Text>()->GetText(), "1");

    // A drag's end reports its page through the carousel's event.
    EventDispatcher::Broadcast<EventsType::OnSellingClick>(int32_t{0});
    // The index and the buttons follow the event at once, with no frames stepped in between.
    EXPECT_EQ(genes->Index(), 0);
    EXPECT_FALSE(ButtonOn(UIPanelType::Gene, "TopBtn"));
    EXPECT_TRUE(ButtonOn(UIPanelType::Gene, "DownBtn"));
}

// No gene state yields Advanced; the dialog still handles it when it is given.
TEST_F(GeneScreenTest, AForcedBreakthroughCountsThreeAdvertsThenBreaksThroughForFree) {
    SaveGene("gene_d01", 5);
    SetPoints(0);
    OpenGenes();
    // A gene saved at level 5 would normally be in the Max state, so the state is passed in. The
    // price of 12 against 0 points shows that a breakthrough does not depend on points.
    UICheckGenePanel* dialog = OpenDialog("gene_d01", 12, GeneBuyState::Advanced);
    EXPECT_EQ(DialogText("Box/SureBtn/Text"), "突破+1");
    EXPECT_FALSE(Active(UIPanelType::CheckGene, "Box/Price"));
    EXPECT_TRUE(ButtonOn(UIPanelType::CheckGene, "Box/SureBtn"));
    // The story reads 0/3, 1/3 and 2/3 before the three presses. The third press completes the
    // count, raises the breakthrough level to 1 and sets the advert counter back to 0.
    for (int ad = 0; ad < 3; ++ad) {
        EXPECT_EQ(DialogText("Box/Describe/Story"),
                  "已满级，可看广告突破(" + std::to_string(ad) + "/3)增加更多属性");
        dialog->OnSureBtn();
        // The dialog has to stay open after the first two presses. After the third either state is
        // accepted, because it may still be closing.
        ASSERT_TRUE(Showing(UIPanelType::CheckGene) || ad == 2);
    }
    EXPECT_EQ(Saved("gene_d01")->AdvancedLevel, 1);
    EXPECT_EQ(Saved("gene_d01")->Ad, 0);
    EXPECT_EQ(Toast(), "突破成功");
    EXPECT_EQ(Points(), 0);
    Settle();
    EXPECT_FALSE(Showing(UIPanelType::CheckGene));
    // The first breakthrough marker shows on the item.
    EXPECT_TRUE(ItemNode("gene_d01", "Item/0")->ActiveSelf());
    EXPECT_FALSE(ItemNode("gene_d01", "Item/1")->ActiveSelf());
}

TEST(GeneItemLabels, EachStateNamesItsButton) {
    using S = GeneBuyState;
    EXPECT_EQ(UIGeneItem::ButtonLabel(S::Unlock, false, true), "解锁遗传");
    EXPECT_EQ(UIGeneItem::ButtonLabel(S::Upgrade, true, false), "升级遗传");
    // While the second flag is false the unlock label is used even for Advanced. Once it is true,
    // the third flag chooses between the dominant and the implicit wording.
    EXPECT_EQ(UIGeneItem::ButtonLabel(S::Advanced, false, true), "解锁遗传");
    EXPECT_EQ(UIGeneItem::ButtonLabel(S::Advanced, true, true), "突破显性遗传");
    EXPECT_EQ(UIGeneItem::ButtonLabel(S::Advanced, true, false), "突破隐性遗传");
}

TEST(GeneRulesTable, StatesAndPricesOfASavedGene) {
    auto gene = [](int level, int advanced) {
        Server::Gene g;
        g.Id = "g";
        g.Level = level;
        g.AdvancedLevel = advanced;
        return std::optional<Server::Gene>(g);
    };
    using S = GeneBuyState;
    EXPECT_EQ(GeneRules::State(std::nullopt), S::Unlock);
    EXPECT_EQ(GeneRules::State(gene(1, 0)), S::Upgrade);
    // Either limit alone gives Max: level 5 without a breakthrough, or breakthrough level 3 at
    // gene level 2. Level 4 with two breakthroughs reaches neither and can still be upgraded.
    EXPECT_EQ(GeneRules::State(gene(4, 2)), S::Upgrade);
    EXPECT_EQ(GeneRules::State(gene(5, 0)), S::Max);
    EXPECT_EQ(GeneRules::State(gene(2, 3)), S::Max);
    const QuarnConfig::Gene row("g", QuarnConfig::UIInfo("n", "d", "UI/Gene/g"), 0, 50, true, 100,
                                {}, 0.0f, {}, {}, {});
    // The price is 100 plus 50 for each level held: 100 unsaved, 150 at level 1 and 100 + 4 * 50 =
    // 300 at level 4.
    EXPECT_EQ(GeneRules::Price(row, std::nullopt), 100);
    EXPECT_EQ(GeneRules::Price(row, gene(1, 0)), 150);
    EXPECT_EQ(GeneRules::Price(row, gene(4, 0)), 300);
}

}  // namespace

// A tier of one page: a scratch copy of the content whose dominant genes fill one page.
class GeneScreenOnePageTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetConfigForTests();
        ResetDataForTests();
        // The scratch copy is made and trimmed before the config system below is created, so the
        // screen is built from the reduced gene table.
        _assets = std::make_unique<TempAssets>();
        for (const char* folder : {"TextAsset", "Prefab", "UI"}) {
            std::filesystem::copy(_shipped / folder, _assets->Dir() / folder,
                                  std::filesystem::copy_options::recursive);
        }
        const std::filesystem::path table = _assets->Dir() / "TextAsset/JsonConfig/tbgene.json";
        auto rows = nlohmann::json::parse(*platform::FileSystem::ReadFile(table));
        nlohmann::json kept = nlohmann::json::array();
        for (auto& row : rows) {
            // Keeps all implicit genes, and of the dominant ones those on page 0, which leaves the
            // dominant tier with a single page.
            if (!row["isDominant"].get<bool>() || row["page"].get<int>() == 0)
                kept.push_back(row);
        }
        _assets->Write("TextAsset/JsonConfig/tbgene.json", kept.dump());
        RegisterMetaScreenTypes();
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
    }
    void TearDown() override {
        // Both globals are plain pointers, so they are cleared before the UI system is destroyed.
        // The scratch assets go last, after whatever was built on them has been reset.
        Global::UI = nullptr;
        Global::Cfg = nullptr;
        _ui.reset();
        ResetDataForTests();
        ResetConfigForTests();
        UIFrameworkTest::TearDown();
        _assets.reset();
    }

    // Read when the fixture is constructed, before SetUp creates the scratch folder, so it names
    // the source of the copies.
    const std::filesystem::path _shipped = platform::Paths::AssetRoot();
    std::unique_ptr<TempAssets> _assets;
    std::unique_ptr<ConfigSystem> _cfg;
    std::unique_ptr<UISystem> _ui;
};

TEST_F(GeneScreenOnePageTest, BothPageButtonsAreOffOnTheOnlyPage) {
    _ui->OpenPanel(UIPanelType::Gene);
    StepFrames(1);
    auto* genes = dynamic_cast<UIGenePanel*>(_ui->GetPanel(UIPanelType::Gene));
    ASSERT_NE(genes, nullptr);
    ASSERT_EQ(genes->Count(), 1);
    // The only page is first and last at once, so the rules for both ends apply together.
    for (const char* button : {"TopBtn", "DownBtn"}) {
        platform::GameObject* go = genes->GetGameObject()->Find(button);
        EXPECT_FALSE(go->GetComponent<platform::Button>()->Enabled()) << button;
    }
    // Calls the handler directly, past the disabled button: the index has to be held at 0 by the
    // paging itself.
    genes->OnDownBtn();
    EXPECT_EQ(genes->Index(), 0);
}
