// The gene and genealogy screens as a player sees them, drawn with the software renderer from
// the real start-up, templates and art: a bought gene in its colours beside a greyed one, the
// items' texts, the gene dialog and its greyed confirm, the genealogy rows on alternating sides
// with their figures, the detail's selection light and the bonus colour. A failing case writes
// its frame as a PNG beside the test data.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/StartUp.h"
#include "config/ConfigReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/GeneInterface.h"
#include "data/Genealogy.h"
#include "data/GenealogyInterface.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/ui/LoopScrollRect.h"
#include "screens/meta/CheckGeneData.h"
#include "screens/meta/UIGenealogyCheckPanel.h"
#include "screens/meta/UIGenealogyPanel.h"
#include "screens/meta/UIGenealogySkillItem.h"
#include "ui/UIReset.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using platform::sdl::Rgba;

// The channels are ints, so the subtraction in Near can go below zero before abs is taken.
struct Colour {
    int r, g, b;
};

// Each channel is compared on its own and the limit is inclusive; alpha is ignored. With kBonus
// and a tolerance of 12, red may lie in 117 to 141, while blue, whose target is 0, may be at most
// 12.
bool Near(Rgba p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

// Pixel bounds of a node. The scans run upwards from x0 and y0, so a box whose second corner is
// not beyond the first holds no pixels.
struct ScreenBox {
    int x0, y0, x1, y1;
};

// Colours of tools/make_ui_art.py and the templates.
constexpr Colour kGeneDialog{36, 64, 84};
// The greyed middle is about half of this colour in each channel. Red alone differs by 103, more
// than twice the tolerance of 24 used for both, so no pixel can count as both states.
constexpr Colour kButtonMiddle{206, 133, 58};
constexpr Colour kGreyButtonMiddle{103, 66, 29};
constexpr Colour kGoldText{255, 211, 90};
constexpr Colour kLightText{255, 244, 214};
// Left and right row colours are 36 apart in red, so with the tolerance of 10 a row drawn on the
// wrong side cannot match.
constexpr Colour kRowLeft{96, 60, 40};
constexpr Colour kRowRight{60, 74, 100};
constexpr Colour kGenealogyBackdrop{24, 34, 30};
// Close to the gold text: only green differs, 226 against 211. The light is therefore matched with
// a tolerance of 6, which keeps pure gold pixels out.
constexpr Colour kLight{255, 226, 90};
constexpr Colour kBonus{129, 255, 0};

// Steps the game without a window and reads pixels back from _frame. A case has to step frames
// first so that the panels settle, then call Draw, and only then measure, because the pixel
// helpers read the drawn frame and never draw themselves.
class GenesScreenshotTest : public ::testing::Test {
protected:
    // The resets come first so that panels and config left by an earlier case cannot leak in. A
    // failed ASSERT here skips the case body, but TearDown still runs.
    void SetUp() override {
        ResetUIForTests();
        ResetConfigForTests();
        ASSERT_TRUE(_frame.IsOpen());
        BuildFirstScene(MakeStartUpList());
        ASSERT_TRUE(FramesUntil([&] { return Showing(UIPanelType::Dialogue); }));
        Global::UI->ClosePanel(UIPanelType::Dialogue, false);
        // Forty steps of 1/60 s are about 0.67 s of game time.
        Frames(40);  // past the buttons' guard against a double tap at start
    }
    // The picture is saved before the UI is reset, and background work gets up to 20 s to finish
    // before the state it may use is torn down.
    void TearDown() override {
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            // The case's name is part of the file name, so several failing cases do not overwrite
            // each other's picture.
            _frame.SavePng(platform::Paths::DataDir().parent_path() /
                           (std::string("genes-shot-") + info->name() + ".png"));
        }
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        ResetUIForTests();
        ResetConfigForTests();
    }

    // Waiting for background work before each step makes loaded results arrive at the same frame
    // on a slow and a fast machine. The step is fixed, so 30 frames are half a second of game time
    // whatever the real time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
    }
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked once more after the last step; the default limit of 600 frames is 10 s of game time.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i)
            Frames(1);
        return done();
    }
    // A UI system that does not exist yet counts as not showing, so SetUp can poll this from the
    // first frame.
    static bool Showing(UIPanelType type) {
        return Global::UI != nullptr && Global::UI->IsShowing(type);
    }
    // The path is relative to the panel's own root object. A panel that does not exist gives null,
    // which Box reports as a failure.
    static platform::GameObject* Node(UIPanelType type, const std::string& path) {
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        return panel == nullptr ? nullptr : panel->GetGameObject()->Find(path);
    }
    // Two opposite corners are enough for an upright rectangle; fractions are cut off towards
    // zero. A null node records a failure and gives an empty box. That matters for the upper-limit
    // checks: the share of an empty box is 0 and would pass them, but the case has already failed.
    static ScreenBox BoxOf(const platform::GameObject* go) {
        EXPECT_NE(go, nullptr);
        if (go == nullptr)
            return {0, 0, 0, 0};
        auto corners = go->GetRectTransform()->WorldCorners();
        platform::Vector2 a =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        platform::Vector2 b =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    // Checks the node here as well so that the failure names the path, which BoxOf does not know.
    static ScreenBox Box(UIPanelType type, const std::string& path) {
        platform::GameObject* go = Node(type, path);
        EXPECT_NE(go, nullptr) << path;
        return BoxOf(go);
    }
    // The scan stays 2 pixels inside each edge, away from rounded corners of the box and blended
    // borders: x0 = 100 and x1 = 110 scan columns 102 to 107. A box 4 pixels wide or less has
    // nothing to scan and gives 0 instead of a division by zero.
    template <typename F>
    double ShareWhere(const ScreenBox& box, F&& hit) const {
        int hits = 0, all = 0;
        for (int y = box.y0 + 2; y < box.y1 - 2; ++y) {
            for (int x = box.x0 + 2; x < box.x1 - 2; ++x) {
                ++all;
                hits += hit(_frame.PixelAt(x, y));
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(hits) / all;
    }
    double Share(const ScreenBox& box, Colour c, int tolerance) const {
        return ShareWhere(box, [&](Rgba p) { return Near(p, c, tolerance); });
    }
    // The mean HSV saturation of the box's pixels.
    double Saturation(const ScreenBox& box) const {
        double sum = 0;
        int n = 0;
        for (int y = box.y0 + 2; y < box.y1 - 2; ++y) {
            for (int x = box.x0 + 2; x < box.x1 - 2; ++x) {
                Rgba p = _frame.PixelAt(x, y);
                const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                // A black pixel counts as 0, since its ratio would divide by zero. The button
                // colour 206, 133, 58 gives 148 / 206, about 0.72, and a pure grey gives 0.
                sum += hi == 0 ? 0.0 : static_cast<double>(hi - lo) / hi;
                ++n;
            }
        }
        return n == 0 ? 0.0 : sum / n;
    }

    // Stores one ancestor under its id. Names, generation, couple id and rank all follow from the
    // id, so id 3 has couple id 1003 and rank 15 and the rows differ. The bonus is passed
    // separately so that a case can give several ancestors the same one.
    static void Record(int id, int bonus) {
        auto role = std::make_shared<Server::Role>();
        role->Name = "阿" + std::to_string(id);
        role->SkinId = 1000;
        role->IsMan = true;
        role->Hair = "Man_Hair_2";
        role->seniority = id;
        role->CoupleId = 1000 + id;
        role->CoupleName = "伴" + std::to_string(id);
        role->Weapons = 101;
        role->Clothing = 106;
        role->BlessList = {"bless_01", "bless_02", "bless_03"};
        role->CoupleBlessId = "bless_02";
        auto record = std::make_shared<Server::Genealogy>();
        record->Id = id;
        record->Role = role;
        record->CoupleAttributesId = bonus;
        record->RankLevel = 5 * id;
        Server::DataMgr::SetValue<Server::Genealogy>(id, record);
    }
    // Asks the scroll list for the node of row i, so the genealogy panel must be open and have
    // been stepped first.
    static platform::GameObject* Row(int i) {
        return Node(UIPanelType::Genealogy, "ScrollView")
            ->GetComponent<platform::LoopScrollRect>()
            ->CellNode(i);
    }

    // Screen points from BoxOf are used as pixel positions in this frame without any scaling.
    platform::sdl::SoftwareFrame _frame{1080, 1920};
};

const std::string kItem0 = "DominantGene/List/Page/Grid/0/";
const std::string kItem1 = "DominantGene/List/Page/Grid/1/";

TEST_F(GenesScreenshotTest, ABoughtGeneKeepsItsColoursBesideAGreyedOneAndItemsShowTheirTexts) {
    // The gene is added before the panel opens, so the grid's first item is bought from its first
    // frame while the second stays locked.
    GeneInterface::AddItem("gene_d01");
    Global::UI->OpenPanel(UIPanelType::Gene);
    Frames(3);
    _frame.Draw();
    const double bought = Saturation(Box(UIPanelType::Gene, kItem0 + "GeneIcon"));
    const double locked = Saturation(Box(UIPanelType::Gene, kItem1 + "GeneIcon"));
    EXPECT_GT(bought, 0.3);
    // The limit is relative to the bought icon: at a saturation of 0.5 the locked one must stay
    // below 0.1.
    EXPECT_LT(locked, bought / 5) << bought;
    for (const std::string& item : {kItem0, kItem1}) {
        // Letters cover little of their box, so a share of 2 percent is enough to tell drawn text
        // from none.
        EXPECT_GT(Share(Box(UIPanelType::Gene, item + "Button/Price"), kGoldText, 40), 0.02)
            << item;
        EXPECT_GT(Share(Box(UIPanelType::Gene, item + "Button/Text"), kLightText, 40), 0.02)
            << item;
        EXPECT_GT(Share(Box(UIPanelType::Gene, item + "Name"), kLightText, 40), 0.02) << item;
    }
}

TEST_F(GenesScreenshotTest, TheGeneDialogScalesInAndGreysItsConfirmWhenPointsAreShort) {
    // No points against a price of 2 makes the gene too dear.
    Server::DataMgr::SetValue<int32_t>(Server::PropertyId::PulseNum, 0);
    Global::UI->OpenPanel(UIPanelType::Gene);
    Frames(2);
    auto data = std::make_shared<CheckGeneData>();
    data->Id = "gene_d01";
    data->Price = 2;
    Global::UI->OpenPanel<std::shared_ptr<CheckGeneData>>(UIPanelType::CheckGene, data);
    // Half a second lets the box finish growing; measured earlier, its width could miss the 800
    // pixels asked for below.
    Frames(30);
    _frame.Draw();
    const ScreenBox box = Box(UIPanelType::CheckGene, "Box");
    EXPECT_GT(box.x1 - box.x0, 800);
    EXPECT_GT(Share(box, kGeneDialog, 10), 0.4);
    const ScreenBox sure = Box(UIPanelType::CheckGene, "Box/SureBtn");
    // Both colours are checked, so a button that is only partly greyed fails too.
    EXPECT_GT(Share(sure, kGreyButtonMiddle, 24), 0.5);
    EXPECT_LT(Share(sure, kButtonMiddle, 24), 0.05);

    // With the points, the same confirm shows in its own colour.
    Global::UI->ClosePanel(UIPanelType::CheckGene, true);
    // Set while the dialog is closed, so that opening it again works with the new number. The
    // points equal the price exactly, which has to be enough.
    Server::DataMgr::SetValue<int32_t>(Server::PropertyId::PulseNum, 2);
    Global::UI->OpenPanel<std::shared_ptr<CheckGeneData>>(UIPanelType::CheckGene, data);
    Frames(30);
    _frame.Draw();
    EXPECT_GT(Share(Box(UIPanelType::CheckGene, "Box/SureBtn"), kButtonMiddle, 24), 0.5);
}

TEST_F(GenesScreenshotTest, GenealogyRowsAlternateSidesAndEachShowsAFigure) {
    PlayerInterface::SetFamilyName("林");
    for (int id = 1; id <= 3; ++id)
        Record(id, id);
    Global::UI->OpenPanel(UIPanelType::Genealogy);
    Frames(3);
    _frame.Draw();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        platform::GameObject* row = Row(i);
        ASSERT_NE(row, nullptr);
        // Rows count from 0: rows 0 and 2 use the left side, row 1 the right.
        const bool left = i % 2 == 0;
        const ScreenBox shown = BoxOf(row->Find(left ? "Left" : "Right"));
        const ScreenBox empty = BoxOf(row->Find(left ? "Right" : "Left"));
        EXPECT_GT(Share(shown, left ? kRowLeft : kRowRight, 10), 0.3);
        // The unused side must be almost pure backdrop, which catches a row that shows both sides
        // at once.
        EXPECT_GT(Share(empty, kGenealogyBackdrop, 6), 0.9);
        // The figure: skin, cloth and steel over the backdrop.
        const ScreenBox figure = BoxOf(row->Find("Role/Role_Root"));
        // A figure has many colours, so the test counts what is not backdrop instead of looking
        // for one of them.
        EXPECT_GT(ShareWhere(figure, [](Rgba p) { return !Near(p, kGenealogyBackdrop, 16); }),
                  0.15);
    }
}

TEST_F(GenesScreenshotTest, TheSelectedBlessingLightsAndTheBonusTextIsGreen) {
    // Ids 1 and 3 share bonus 3, and id 2 has bonus 1.
    for (int id = 1; id <= 3; ++id)
        Record(id, id == 2 ? 1 : 3);
    Global::UI->OpenPanel(UIPanelType::Genealogy);
    Frames(2);
    Global::UI->OpenPanel<std::shared_ptr<Server::Genealogy>>(
        UIPanelType::GenealogyCheck, *GenealogyInterface::Items()->begin());
    Frames(30);
    auto* detail =
        dynamic_cast<UIGenealogyCheckPanel*>(Global::UI->GetPanel(UIPanelType::GenealogyCheck));
    ASSERT_NE(detail, nullptr);
    // Has to hold before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(detail->ShownItems().empty());
    UIGenealogySkillItem* item = detail->ShownItems().front();
    // Selects through the panel's method instead of a click; the two frames after it let the light
    // show before drawing.
    detail->SelectedSkill(item->Id());
    Frames(2);
    _frame.Draw();
    EXPECT_GT(Share(BoxOf(item->gameObject.Get()->Find("Box/Light")), kLight, 6), 0.08);
    // The couple's blessing was not selected, so its box must hold practically none of the light's
    // colour.
    EXPECT_LT(Share(BoxOf(detail->CoupleItem()->gameObject.Get()->Find("Box")), kLight, 6), 0.01);
    Global::UI->ClosePanel(UIPanelType::GenealogyCheck, true);

    dynamic_cast<UIGenealogyPanel*>(Global::UI->GetPanel(UIPanelType::Genealogy))->OnAdditionBtn();
    Frames(3);
    ASSERT_TRUE(Showing(UIPanelType::GeneAddition));
    _frame.Draw();
    const ScreenBox text = Box(UIPanelType::GeneAddition, "AdditionItem/ScrollView/Viewport");
    // The viewport is large and the bonus letters are thin, so one pixel in a thousand is the bar.
    EXPECT_GT(Share(text, kBonus, 12), 0.001);
}

}  // namespace
