// The genealogy with the shipped content: rows on alternating sides with their texts and dressed
// figures, the detail dialog's blessings and lights, the bonus summary and its absence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaScreenFixture.h"
#include "core/AssetSystem.h"
#include "data/DataMgr.h"
#include "data/Genealogy.h"
#include "data/PlayerInterface.h"
#include "data/Role.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/UIGenealogyCheckPanel.h"
#include "screens/meta/UIGenealogyPanel.h"
#include "screens/meta/UIGenealogySkillItem.h"
#include "ui/BlueLightTipsPanel.h"
#include "ui/UITipsContentPanel.h"

namespace {

// Each case stores genealogy records in the data manager, opens the panel through the UI system,
// steps frames by hand and then reads texts and sprites from the scene by node path. The helpers
// at the top of the fixture build a record, open the panel or a row's detail, and turn nodes into
// plain strings for comparison. Records normally go in before the panel opens, because the rows
// are read from it right after opening. Player data and UI come from the base fixture; the asset
// system belongs to this one. The paths below lead from a row's cell to the parts of its dressed
// figure.
const std::string kHair = "Role/Role_Root/Role_Set/Body/Head/Head_Hair/Hair";
const std::string kHelmet = "Role/Role_Root/Role_Set/Body/Head/Head_Helmet/Helmet";
const std::string kSword = "Role/Role_Root/Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Sword/R_Sword";
const std::string kBack = "Role/Role_Root/Role_Set/Back/Back/Back";
const std::string kArmor = "Role/Role_Root/Role_Set/Body/Body_Armor/Armor";
const std::string kBody = "Role/Role_Root/Role_Set/Body/Body_Skin/Skin";

class GenealogyScreenTest : public MetaScreenTest {
protected:
    // The base fixture goes first because it creates the UI and resets the player data that the
    // family name is then written to. Package setup has to finish within the call: the assertion
    // checks IsCompleted without waiting a frame.
    void SetUp() override {
        MetaScreenTest::SetUp();
        platform::HostPlayModeParameters packages;
        packages.lowerCaseLocations = true;
        packages.decryptPackages = false;
        ASSERT_TRUE(platform::AssetPackages::InitializeAsync(packages).IsCompleted());
        // The global only borrows the fixture's member, so TearDown sets it back to null before
        // that member is destroyed.
        Global::AssetSys = &_assets;
        PlayerInterface::SetFamilyName("林");
        // Past the buttons' guard against a double tap at start.
        Frames(40);
    }
    void TearDown() override {
        Global::AssetSys = nullptr;
        MetaScreenTest::TearDown();
    }

    // Record id of generation `seniority`: a man of skin 1000 with a sword, a cape, a helmet
    // and armour (shipped pieces 101, 110, 111, 106).
    static std::shared_ptr<Server::Genealogy> Record(int id, int bonus, bool clear, int rank) {
        auto role = std::make_shared<Server::Role>();
        role->Name = "阿" + std::to_string(id);
        role->SkinId = 1000;
        role->IsMan = true;
        role->Hair = "Man_Hair_2";
        // The id doubles as the generation, so record 2 is expected to read as generation 2 in its
        // row.
        role->seniority = id;
        // The spouse's number comes from the id too: record 1 gives 1001, which the tests find
        // again in the icon names Male_1001 and Female_1001.
        role->CoupleId = 1000 + id;
        role->CoupleName = "伴" + std::to_string(id);
        role->Weapons = 101;
        role->Back = 110;
        role->Head = 111;
        role->Clothing = 106;
        // The list holds the spouse's bless_02 on purpose, so that the detail has a duplicate to
        // take out of the hero's grid.
        role->BlessList = {"bless_01", "bless_02", "bless_03"};
        role->CoupleBlessId = "bless_02";
        auto record = std::make_shared<Server::Genealogy>();
        record->Id = id;
        record->Role = role;
        record->CoupleAttributesId = bonus;
        record->IsClearance = clear;
        record->RankLevel = rank;
        // The detail test later edits the returned record's role without storing it again, so it
        // relies on the stored record sharing that role.
        Server::DataMgr::SetValue<Server::Genealogy>(id, record);
        return record;
    }

    UIGenealogyPanel* Open() {
        _ui->OpenPanel(UIPanelType::Genealogy);
        Frames(2);
        return Panel<UIGenealogyPanel>(UIPanelType::Genealogy);
    }
    platform::LoopScrollRect* Rows() const {
        return Node(UIPanelType::Genealogy, "ScrollView")->GetComponent<platform::LoopScrollRect>();
    }
    platform::GameObject* Cell(int i) const { return Rows()->CellNode(i); }
    // A missing node yields a text naming its path, so the failed comparison tells which node was
    // absent instead of crashing on null. A node that is found must carry a Text component.
    static std::string TextOf(const platform::GameObject* root, const std::string& path) {
        platform::GameObject* go = root == nullptr ? nullptr : root->Find(path);
        return go == nullptr ? "<missing " + path + ">"
                             : go->GetComponent<platform::Text>()->GetText();
    }
    std::string PanelText(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        return go == nullptr ? "<missing " + path + ">"
                             : go->GetComponent<platform::Text>()->GetText();
    }
    static std::string Sprite(const platform::GameObject* root, const std::string& path) {
        platform::Image* image = root->Find(path)->GetComponent<platform::Image>();
        if (!image->GetSprite())
            return "<none>";
        return image->GetSprite()->Name() == "Nothing" ? "" : image->GetSprite()->Name();
    }
    // Gives an empty string when the toast panel was never created, is not showing or has no
    // argument, so a stale message of a hidden toast does not count.
    std::string Toast() const {
        auto* tips = Panel<BlueLightTipsPanel>(UIPanelType::BlueLightTips);
        if (tips == nullptr || !Showing(UIPanelType::BlueLightTips) || !tips->arg)
            return "";
        return tips->arg->content;
    }
    // Goes through a real tap on the row's button, so the row has to be laid out and on screen.
    // The result is null if the detail panel did not come up with the expected type.
    UIGenealogyCheckPanel* OpenDetailOfRow(int i) {
        Tap(ScreenCentre(Cell(i)->Find("Button")));
        Frames(2);
        return Panel<UIGenealogyCheckPanel>(UIPanelType::GenealogyCheck);
    }
    // Keeps the order of the items, so comparing the result checks their sequence as well as their
    // presence.
    static std::vector<std::string> Ids(const std::vector<UIGenealogySkillItem*>& items) {
        std::vector<std::string> ids;
        for (const UIGenealogySkillItem* item : items)
            ids.push_back(item->Id());
        return ids;
    }

    AssetSystem _assets;
};

TEST_F(GenealogyScreenTest, RowsAlternateSidesWithTheirTextsAndTheCountOfGenerations) {
    // Records 1 and 3 share bonus 3 with a different one between them, so the attribute text must
    // follow each record's bonus and not its side.
    Record(1, 3, false, 7);
    Record(2, 1, true, 41);
    Record(3, 3, false, 12);
    Open();
    EXPECT_EQ(PanelText(UIPanelType::Genealogy, "InheritedNum"), "【林】共3代");
    ASSERT_EQ(Rows()->TotalCount(), 3);
    // The side that must be active, the one that must be hidden, and the two texts expected under
    // the active side.
    struct Row {
        const char* side;
        const char* hidden;
        const char* describe;
        const char* attributes;
    };
    const Row rows[] = {
        {"Left", "Right", "在第7 关卡GG 是否通关:False", "伴侣博学多才，家族更善于运用技能。"},
        {"Right", "Left", "在第41 关卡GG 是否通关:True", "伴侣体魄强健，家族的生命力更加旺盛。"},
        {"Left", "Right", "在第12 关卡GG 是否通关:False", "伴侣博学多才，家族更善于运用技能。"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        platform::GameObject* cell = Cell(i);
        ASSERT_NE(cell, nullptr);
        const std::string side = rows[i].side;
        EXPECT_TRUE(cell->Find(side)->ActiveSelf());
        EXPECT_FALSE(cell->Find(rows[i].hidden)->ActiveSelf());
        EXPECT_EQ(TextOf(cell, side + "/Role/Describe"), rows[i].describe);
        EXPECT_EQ(TextOf(cell, side + "/Role/Generation"), "【林】" + std::to_string(i + 1) + "代");
        EXPECT_EQ(TextOf(cell, side + "/Couple/Name"), "伴" + std::to_string(i + 1));
        EXPECT_EQ(TextOf(cell, side + "/Couple/Attributes"), rows[i].attributes);
        // The number is the spouse's id, 1000 plus the record id; the prefix follows the hero's
        // IsMan, which is true in these records.
        EXPECT_EQ(Sprite(cell, side + "/Couple/Icon"), "Male_100" + std::to_string(i + 1));
        // The hero's name is looked up from the cell itself, not under Left or Right, so both
        // layouts share that node.
        EXPECT_EQ(TextOf(cell, "Role/Name"), "阿" + std::to_string(i + 1));
    }
}

// Dressed stature first, head after it: the helmet replaces the hair the stature put on.
TEST_F(GenealogyScreenTest, TheFigureIsDressedInTheRecordsPiecesInOrder) {
    auto record = Record(1, 1, true, 3);
    // Skin 2001 and IsMan false differ from what Record sets, so the body and spouse sprites must
    // come from the record and not from a default.
    record->Role->SkinId = 2001;
    record->Role->IsMan = false;
    Server::DataMgr::SetValue<Server::Genealogy>(1, record);
    Open();
    platform::GameObject* cell = Cell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Sprite(cell, kBody), "2001_body");
    // The record does name a hair, Man_Hair_2; the empty string means the hair node ends up
    // showing the "Nothing" sprite under helmet 111.
    EXPECT_EQ(Sprite(cell, kHair), "");
    EXPECT_EQ(Sprite(cell, kHelmet), "Helmet_111");
    EXPECT_EQ(Sprite(cell, kSword), "Weapon_101");
    EXPECT_EQ(Sprite(cell, kBack), "Back_110");
    EXPECT_EQ(Sprite(cell, kArmor), "Armor_106");
    EXPECT_EQ(Sprite(cell, "Left/Couple/Icon"), "Female_1001");
}

TEST_F(GenealogyScreenTest, TheDetailShowsTheHerosBlessingsBesideTheSpousesAndLightsThePick) {
    // Blessings go into the record, grid is what the hero's items must show in order, pick is the
    // id selected, and the last two fields say which items light up. Only one copy of the spouse's
    // blessing leaves the grid: 01, 02, 03, 02 becomes 01, 03, 02, and picking bless_02 then
    // lights both the grid copy and the spouse's item.
    struct Case {
        std::vector<std::string> blessings;
        std::vector<std::string> grid;
        std::string pick;
        std::vector<std::string> litGrid;
        bool litSpouse;
    };
    // The spouse's blessing (bless_02) has its own item; a second copy the hero won in the run
    // stays in the grid.
    const Case cases[] = {
        {{"bless_01", "bless_02", "bless_03"}, {"bless_01", "bless_03"}, "bless_02", {}, true},
        {{"bless_01", "bless_02", "bless_03"},
         {"bless_01", "bless_03"},
         "bless_03",
         {"bless_03"},
         false},
        {{"bless_01", "bless_02", "bless_03", "bless_02"},
         {"bless_01", "bless_03", "bless_02"},
         "bless_02",
         {"bless_02"},
         true},
        {{"bless_01", "bless_04", "bless_05", "bless_06"},
         {"bless_01", "bless_04", "bless_05", "bless_06"},
         "no_such",
         {},
         false},
        {{}, {}, "bless_02", {}, true},
    };
    auto record = Record(1, 1, false, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.blessings));
        record->Role->BlessList = c.blessings;
        // The panel is closed and opened again so that the detail starts from the changed list. On
        // the first pass nothing has been opened yet, so closing must cope with an absent panel.
        _ui->ClosePanel(UIPanelType::Genealogy, true);
        Open();
        UIGenealogyCheckPanel* detail = OpenDetailOfRow(0);
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(Showing(UIPanelType::GenealogyCheck));
        EXPECT_EQ(Ids(detail->ShownItems()), c.grid);
        // The spouse's item shows bless_02 even when the hero's list lacks it or is empty, since
        // it stands for CoupleBlessId.
        EXPECT_EQ(detail->CoupleItem()->Id(), "bless_02");
        EXPECT_EQ(PanelText(UIPanelType::GenealogyCheck, "Box/UIGenealogySkillItem/Title"),
                  "配偶祝福");
        for (UIGenealogySkillItem* item : detail->ShownItems()) {
            EXPECT_FALSE(item->IsLit()) << "nothing is selected at an opening";
            EXPECT_EQ(TextOf(item->gameObject.Get(), "Title"), "祝福");
        }
        EXPECT_FALSE(detail->CoupleItem()->IsLit());
        EXPECT_EQ(PanelText(UIPanelType::GenealogyCheck, "Box/Describe"), "");

        // Called directly instead of tapping an item, because "no_such" belongs to no item that
        // could be tapped.
        detail->SelectedSkill(c.pick);
        std::vector<std::string> lit;
        for (UIGenealogySkillItem* item : detail->ShownItems()) {
            if (item->IsLit())
                lit.push_back(item->Id());
        }
        EXPECT_EQ(lit, c.litGrid);
        EXPECT_EQ(detail->CoupleItem()->IsLit(), c.litSpouse);
        // An id without a blessing must leave the description empty, just as it was before the
        // selection.
        const bool known = c.pick != "no_such";
        EXPECT_EQ(PanelText(UIPanelType::GenealogyCheck, "Box/Describe").empty(), !known);
        _ui->ClosePanel(UIPanelType::GenealogyCheck, true);
    }
    // The shipped bless_02 names itself in the detail.
    record->Role->BlessList = {"bless_02"};
    _ui->ClosePanel(UIPanelType::Genealogy, true);
    Open();
    UIGenealogyCheckPanel* detail = OpenDetailOfRow(0);
    detail->SelectedSkill("bless_02");
    EXPECT_EQ(PanelText(UIPanelType::GenealogyCheck, "Box/Describe"), "坚韧");
    EXPECT_EQ(PanelText(UIPanelType::GenealogyCheck, "Box/Story"), "最大生命提高8%");
}

TEST_F(GenealogyScreenTest, ABlessingWithoutARowShowsTheLockAndNoName) {
    auto record = Record(1, 1, false, 5);
    record->Role->BlessList = {"no_such"};
    Open();
    UIGenealogyCheckPanel* detail = OpenDetailOfRow(0);
    // An unknown id still gets its item in the grid. The assertion also guards the index used on
    // the next line.
    ASSERT_EQ(detail->ShownItems().size(), 1u);
    platform::GameObject* item = detail->ShownItems()[0]->gameObject.Get();
    EXPECT_EQ(TextOf(item, "Name"), "");
    auto texture = item->Find("Icon")->GetComponent<platform::RawImage>()->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Path(), "UI/Skill/LockGene");
}

TEST_F(GenealogyScreenTest, TheBonusSummaryListsEachBonusOnceOrToastsWithoutRecords) {
    UIGenealogyPanel* panel = Open();
    // With no records the list is empty and the count text stays blank, rather than announcing
    // zero generations.
    EXPECT_EQ(Rows()->TotalCount(), 0);
    EXPECT_EQ(PanelText(UIPanelType::Genealogy, "InheritedNum"), "");
    panel->OnAdditionBtn();
    Frames(1);
    EXPECT_EQ(Toast(), "没有传代");
    EXPECT_FALSE(Showing(UIPanelType::GeneAddition));

    // The records arrive while the panel is already open and it is not reopened, so the button
    // must read the data at the moment it is pressed.
    Record(1, 3, false, 7);
    Record(2, 1, true, 41);
    Record(3, 3, false, 12);
    panel->OnAdditionBtn();
    Frames(1);
    ASSERT_TRUE(Showing(UIPanelType::GeneAddition));
    const std::string text =
        PanelText(UIPanelType::GeneAddition, "AdditionItem/ScrollView/Viewport/Content");
    EXPECT_EQ(text, GamePlaySystem().GetAllAddition());
    // Three records carry only two different bonuses, 3 and 1, and each line ends in a newline, so
    // a count of two shows that the repeated bonus 3 was merged.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.back(), '\n');
    // A match at position 0 means the text starts with the line of bonus 3. The next check
    // includes the newline, so the line of bonus 1 must begin a later line.
    EXPECT_EQ(text.rfind("博学多才+<color=#81FF00>", 0), 0u);
    EXPECT_NE(text.find("\n体魄强健+<color=#81FF00>"), std::string::npos);
}

TEST_F(GenealogyScreenTest, TheExplanationNamesTheGenealogy) {
    UIGenealogyPanel* panel = Open();
    panel->OnExplainBtn();
    Frames(1);
    auto* tips = Panel<UITipsContentPanel>(UIPanelType::TipsContent);
    ASSERT_NE(tips, nullptr);
    // The check reads the argument handed to the tips panel, not the text it draws.
    EXPECT_EQ(tips->arg.title, "族谱");
    EXPECT_EQ(tips->arg.type, TipsContentType::Family);
    EXPECT_EQ(tips->arg.closeContent, "关闭说明");
}

}  // namespace
