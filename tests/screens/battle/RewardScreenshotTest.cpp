// The reward dialog, the relic dialog and the hero sheet drawn by the software renderer from
// their shipped templates and art: the reward box where it belongs, the new piece's icon in the
// right half with no left half when nothing is worn, the relic list's icons with the selection
// ring on the first, the hero sheet's doll, gender mark and value glyphs, and the blessing icons
// of the owned-blessing list and of a blessing reward. A failing case writes its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "RewardScreenFixture.h"
#include "core/AssetSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/base/Paths.h"
#include "platform/inventory/ItemView.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/sdl/SoftwareFrame.h"
#include "run/GetGoodsData.h"
#include "screens/battle/RelicsPanelInfo.h"
#include "screens/battle/UIBattlePanel.h"

namespace {

using platform::sdl::Rgba;

struct Colour {
    int r, g, b;
};

// Pixel corners with y growing upwards: (x0, y0) is the lower left and (x1, y1) the upper right. A
// strip above a box thus starts at y1.
struct ScreenBox {
    int x0, y0, x1, y1;
};

// Colours of the art (tools/make_ui_art.py): the dialog's parchment, the rarity rings, the
// selection ring's gold, the dark label text.
constexpr Colour kParchment{240, 226, 200};
// The rings are compared with a tolerance of 30 per channel. Purple and blue differ by 70 in red,
// so a pixel within reach of one cannot match the other.
constexpr Colour kPurpleRing{137, 67, 177};
constexpr Colour kGreyRing{221, 221, 221};
constexpr Colour kBlueRing{67, 119, 177};
// Gold and parchment are close in red and green but 136 apart in blue, so at a tolerance of 30 the
// plain box does not count as a selection ring.
constexpr Colour kGold{244, 196, 64};
constexpr Colour kTextDark{58, 42, 30};
// The skin of race 1's first figure.
constexpr Colour kSkin{247, 206, 170};
constexpr Colour kRedRing{177, 82, 67};
// A blessing icon's teal disc (its middle) and pale gold symbol; the gender marks.
constexpr Colour kBlessDisc{26, 77, 85};
constexpr Colour kBlessSymbol{250, 226, 150};
// The two marks differ by 162 in red, far beyond the tolerance of 30, so each check can also
// demand that the other mark is absent.
constexpr Colour kMale{70, 140, 230};
constexpr Colour kFemale{232, 96, 150};

// Adds a software frame and icon loading to the dialogs. A test opens a panel, calls Draw, turns
// nodes into pixel boxes with Box and measures with Share how much of a box has a given colour.
// Shares with loose limits leave room for blended edges, where comparing whole images would not.
class RewardScreenshotTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        ASSERT_TRUE(_frame.IsOpen());
        // The packages have to be ready before a panel asks for its first icon; the assertion
        // checks that initialisation has finished at once, without stepping frames.
        ASSERT_TRUE(platform::AssetPackages::InitializeAsync(platform::HostPlayModeParameters{})
                        .IsCompleted());
        Global::AssetSys = &_assets;
        // The loader captures the fixture and is held statically by ItemView, so TearDown has to
        // remove it before the fixture is gone.
        platform::ItemView::SetIconLoader(
            [this](const std::string& path) { return _assets.LoadIconSprite(path, ""); });
    }
    void TearDown() override {
        // Saved before anything is taken down. The picture is the last frame drawn, named after
        // the test, in the directory above the data directory.
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            _frame.SavePng(platform::Paths::DataDir().parent_path() /
                           (std::string("reward-shot-") + info->name() + ".png"));
        }
        // Removed ahead of the base teardown, since the loader and the global both point at this
        // fixture's asset system.
        platform::ItemView::SetIconLoader(nullptr);
        Global::AssetSys = nullptr;
        RewardScreenTest::TearDown();
    }

    // A missing node records a failure and gives an empty box, so the test can run on. Share then
    // returns 0 for it, which could satisfy an upper limit, but the test has already failed.
    ScreenBox Box(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        EXPECT_NE(go, nullptr) << path;
        if (go == nullptr) return {0, 0, 0, 0};
        auto corners = go->GetRectTransform()->WorldCorners();
        platform::Vector2 a =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        platform::Vector2 b =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        // The casts cut off fractions, so a box may be a pixel off; the size checks allow 2 pixels
        // for this.
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    // Each channel must lie within the tolerance by itself. With 24, a red of 240 accepts 216 and
    // above, however well the other channels match.
    static bool Near(Rgba p, Colour c, int tolerance) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
               std::abs(p.b - c.b) <= tolerance;
    }
    // The part of the box, from 0 to 1, whose pixels are near the colour. The outermost pixels are
    // left out because edges blend with their surroundings: a box of 10 by 10 is judged by its
    // inner 64 pixels.
    double Share(const ScreenBox& box, Colour c, int tolerance = 24) const {
        int hits = 0, all = 0;
        for (int y = box.y0 + 1; y < box.y1 - 1; ++y) {
            for (int x = box.x0 + 1; x < box.x1 - 1; ++x) {
                ++all;
                hits += Near(_frame.PixelAt(x, y), c, tolerance);
            }
        }
        // A box too small to have inner pixels gives 0 and avoids a division by zero.
        return all == 0 ? 0.0 : static_cast<double>(hits) / all;
    }
    // Half a second lets the opening animation end before the frame is rendered. Share reads this
    // stored frame, so after any change on screen Draw must be called again before measuring.
    void Draw() {
        StepSeconds(0.5f);
        _frame.Draw();
    }

    AssetSystem _assets;
    // The width of 1080 puts the horizontal middle at 540, which the reward box is checked
    // against.
    platform::sdl::SoftwareFrame _frame{1080, 1920};
};

TEST_F(RewardScreenshotTest, TheRewardBoxShowsTheNewPieceAloneWhenNothingIsWorn) {
    auto data = std::make_shared<GetGoodsData>();
    data->Type = GetGoodsType::Equip;
    data->strId = "eq_flame_sword";
    data->cardRarity = 2;
    Global::UI->OpenPanel(UIPanelType::GetGoods, data);
    Draw();

    // A centred box 940 wide should reach from about x = 70 to x = 1010.
    const ScreenBox box = Box(UIPanelType::GetGoods, "Box");
    EXPECT_NEAR(box.x1 - box.x0, 940, 2);
    EXPECT_NEAR(box.y1 - box.y0, 1160, 2);
    EXPECT_NEAR((box.x0 + box.x1) / 2, 540, 2);
    // A patch of 100 by 40 pixels just inside the upper left corner, away from the title and the
    // rounded edge.
    EXPECT_GT(Share({box.x0 + 20, box.y1 - 60, box.x0 + 120, box.y1 - 20}, kParchment), 0.8)
        << "the box's parchment at its corner";
    EXPECT_LT(Share({box.x0, box.y1 + 20, box.x1, box.y1 + 80}, kParchment), 0.05)
        << "dimmed screen above it";
    // The ring is a thin band around the icon, so a twentieth of the area is enough to show its
    // colour.
    EXPECT_GT(Share(Box(UIPanelType::GetGoods, "Box/UIEquipCompared/Right/ItemView"), kPurpleRing,
                    30),
              0.05)
        << "the icon's ring in the row's rarity colour";
    // Nothing is worn, so the box's own parchment has to show where the left half would be drawn.
    EXPECT_GT(Share(Box(UIPanelType::GetGoods, "Box/UIEquipCompared/Left/Box"), kParchment), 0.9)
        << "no left half";
}

TEST_F(RewardScreenshotTest, TheRelicListShowsThreeIconsAndMarksTheFirst) {
    // The order matters: the list shows the relics as they were added, and the expected rings
    // below are in the same order.
    for (const char* name : {"eq_wood_sword", "eq_iron_helm", "eq_chain_mail"}) PutRelic(name);
    RelicsPanelInfo info;
    Global::UI->OpenPanel(UIPanelType::Relics, info);
    Draw();
    platform::GameObject* content = Node(UIPanelType::Relics, "SelectEquipView/svItems/Content");
    ASSERT_NE(content, nullptr);
    const Colour rings[] = {kGreyRing, kBlueRing, kBlueRing};
    int shown = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
        platform::GameObject* cell = content->GetChild(i);
        // Inactive children of the list are passed over, so shown, not i, is the place in the
        // visible list and the index into the rings.
        if (!cell->ActiveSelf()) continue;
        SCOPED_TRACE(shown);
        // Cells are reached by position and not by a path from the panel, so the corners are
        // projected here and Box is not used.
        auto corners = cell->Find("imgIcon")->GetRectTransform()->WorldCorners();
        auto a = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        auto b = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        const ScreenBox icon{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                             static_cast<int>(b.y)};
        EXPECT_GT(Share(icon, rings[shown], 30), 0.05);
        // The ring's band at the cell's left edge.
        auto cellCorners = cell->GetRectTransform()->WorldCorners();
        auto c0 = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(),
                                                                     cellCorners[0]);
        auto c1 = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(),
                                                                     cellCorners[2]);
        const int midY = static_cast<int>((c0.y + c1.y) / 2);
        // A strip 7 pixels wide and 40 high at the middle of the left edge. Share drops its border
        // and judges 5 by 38 = 190 pixels, of which more than half must be gold for the selected
        // cell.
        const ScreenBox edge{static_cast<int>(c0.x) + 1, midY - 20, static_cast<int>(c0.x) + 8,
                             midY + 20};
        if (shown == 0) {
            EXPECT_GT(Share(edge, kGold, 30), 0.5) << "the selection ring";
        } else {
            EXPECT_LT(Share(edge, kGold, 30), 0.1);
        }
        ++shown;
    }
    // Without this count, a list with no active cells would skip every check in the loop and pass.
    EXPECT_EQ(shown, 3);
}

TEST_F(RewardScreenshotTest, TheHeroSheetShowsTheDollAndTheValues) {
    // The role is filled in before the unit is built and the sheet opened, since both take their
    // values from it.
    hero->SkinId = 1000;
    hero->Hair = "Man_Hair_0";
    hero->Attack = 20;
    hero->IsMan = true;
    OpenHeroUnit();
    // The type is spelled out because a bare nullptr would be deduced as std::nullptr_t and not as
    // a panel pointer.
    Global::UI->OpenPanel<UIBattlePanel*>(UIPanelType::PlayerEquip, nullptr);
    Draw();
    EXPECT_GT(Share(Box(UIPanelType::PlayerEquip,
                        "Box/Role_Root/Role_Set/Body/Body_Skin/Skin"),
                    kSkin, 40),
              0.1)
        << "the doll's bare body";
    EXPECT_GT(Share(Box(UIPanelType::PlayerEquip, "Box/Info/Attack"), kTextDark, 40), 0.01)
        << "the value's glyphs";
    // The upper limit matters as much as the lower one: a solid dark block would contain the text
    // colour too, but glyphs leave most of the area free.
    EXPECT_LT(Share(Box(UIPanelType::PlayerEquip, "Box/Info/Attack"), kTextDark, 40), 0.6);
    EXPECT_GT(Share(Box(UIPanelType::PlayerEquip, "Box/Name/Gender"), kMale, 30), 0.1)
        << "the male mark";
    EXPECT_LT(Share(Box(UIPanelType::PlayerEquip, "Box/Name/Gender"), kFemale, 30), 0.01);

    // The sheet is opened afresh for the other gender and drawn again, as the frame still holds
    // the male mark until then.
    Global::UI->ClosePanel(UIPanelType::PlayerEquip, false);
    hero->IsMan = false;
    Global::UI->OpenPanel<UIBattlePanel*>(UIPanelType::PlayerEquip, nullptr);
    Draw();
    EXPECT_GT(Share(Box(UIPanelType::PlayerEquip, "Box/Name/Gender"), kFemale, 30), 0.1)
        << "the female mark";
    EXPECT_LT(Share(Box(UIPanelType::PlayerEquip, "Box/Name/Gender"), kMale, 30), 0.01);
}

TEST_F(RewardScreenshotTest, TheBlessingListShowsEachIconInItsRaritysRing) {
    // One blessing with a grey ring and one with a red ring, in the order in which the list is
    // expected to show them.
    hero->BlessList = {"bless_02", "bless_19"};
    Global::UI->OpenPanel(UIPanelType::CheckBless);
    Draw();
    platform::GameObject* content = Node(UIPanelType::CheckBless, "ScrollView/Content");
    ASSERT_NE(content, nullptr);
    const Colour rings[] = {kGreyRing, kRedRing};
    int shown = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
        platform::GameObject* cell = content->GetChild(i);
        if (!cell->ActiveSelf()) continue;
        SCOPED_TRACE(shown);
        // Stops before a third visible cell could read past the two expected rings.
        ASSERT_LT(shown, 2);
        auto corners = cell->Find("Box/BlessIcon")->GetRectTransform()->WorldCorners();
        auto a = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        auto b = platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        const ScreenBox icon{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                             static_cast<int>(b.y)};
        // The three shares check the icon's layers one by one: a wide disc, a small symbol on it
        // and the thin ring around it. An icon that lacks one layer fails on that line alone.
        EXPECT_GT(Share(icon, kBlessDisc, 20), 0.15) << "the disc";
        EXPECT_GT(Share(icon, kBlessSymbol, 20), 0.03) << "the symbol";
        EXPECT_GT(Share(icon, rings[shown], 30), 0.05) << "the rarity's ring";
        ++shown;
    }
    EXPECT_EQ(shown, 2);
}

// No callbacks are set, as the dialog is only drawn and never confirmed.
TEST_F(RewardScreenshotTest, ABlessingRewardShowsTheBlessingsIcon) {
    auto data = std::make_shared<GetGoodsData>();
    data->Type = GetGoodsType::Bless;
    data->strId = "bless_08";
    Global::UI->OpenPanel(UIPanelType::GetGoods, data);
    Draw();
    // The blessing is drawn in the node SkillIcon, inside the half that equipment rewards hide.
    const ScreenBox icon = Box(UIPanelType::GetGoods, "Box/Other/SkillIcon");
    EXPECT_GT(Share(icon, kBlessDisc, 20), 0.15) << "the disc";
    EXPECT_GT(Share(icon, kBlessSymbol, 20), 0.03) << "the symbol";
    EXPECT_GT(Share(icon, kBlueRing, 30), 0.05) << "a rarity 1 ring";
}

}  // namespace
