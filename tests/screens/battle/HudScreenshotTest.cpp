// The HUD and the backdrop drawn by the software renderer from the shipped templates and art:
// the HP fill's length, the speed label, the skill slots' icons and rarity frames, the cooling
// mask's share, the pause menu's dim, the walking backdrop and the shop stall. A failing case
// writes its frame as a PNG into the test's temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "core/MEventSystem.h"
#include "core/OpenShopEventArgs.h"
#include "platform/assets/PngDecoder.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/FileSystem.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/RawImage.h"
#include "screens/battle/BattleSceneEventSystem.h"
#include "ui/UIRoot.h"

namespace {

using platform::sdl::Rgba;

struct Colour {
    int r, g, b;
};

struct ScreenBox {
    int x0, y0, x1, y1;
};

// Colours of the art (tools/make_battle_screen.py, tools/make_ui_art.py).
constexpr Colour kHpFill{216, 58, 46};
constexpr Colour kLabel{255, 244, 214};
constexpr Colour kRarityRim[] = {{221, 221, 221}, {67, 119, 177}, {137, 67, 177}, {177, 82, 67}};

bool Near(Rgba p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

class HudScreenshotTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(_frame.IsOpen());
        scene = panel->GetGameObject()->Find("BattleScene");
        ASSERT_NE(scene, nullptr);
        world = scene->GetComponent<platform::WorldSpeedController>();
        ASSERT_NE(world, nullptr);
    }
    void TearDown() override {
        if (::testing::Test::HasFailure())
            _frame.SavePng(::testing::TempDir() + std::string(::testing::UnitTest::GetInstance()
                                                                  ->current_test_info()->name()) + ".png");
        HudTest::TearDown();
    }
    ScreenBox Box(platform::GameObject* go) const {
        auto corners = go->GetRectTransform()->WorldCorners();
        platform::Vector2 a =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        platform::Vector2 b =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    int Count(const ScreenBox& box, Colour c, int tolerance) const {
        int hits = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) hits += Near(_frame.PixelAt(x, y), c, tolerance);
        return hits;
    }
    // The colour at the middle of a raw image's texture file.
    static Colour TextureMiddle(platform::GameObject* go) {
        auto* raw = go->GetComponent<platform::RawImage>();
        if (raw == nullptr || raw->GetTexture() == nullptr) return {-1000, 0, 0};
        auto bytes = platform::FileSystem::ReadFile(raw->GetTexture()->File());
        auto png = platform::PngDecoder::DecodeRgba(bytes.value_or(""));
        if (!png) return {-1000, 0, 0};
        const uint8_t* px = &png->rgba[(static_cast<size_t>(png->height / 2) * png->width + png->width / 2) * 4];
        return {px[0], px[1], px[2]};
    }
    // Stops the fight's figures so nothing changes while frames are taken.
    void Freeze() {
        for (int i = 0; i < 5; ++i) panel->SetAttackBehavior(CampType::Enemy, i, true);
        panel->SetAttackBehavior(CampType::Player, 2, true);
    }

    platform::sdl::SoftwareFrame _frame{1080, 1920};
    platform::GameObject* scene = nullptr;
    platform::WorldSpeedController* world = nullptr;
};

TEST_F(HudScreenshotTest, TheHpFillEndsAtItsShareAndTheSpeedLabelIsDrawn) {
    Press("AccelerateBtn");
    view->SetHp(300.0f, 1000);
    _frame.Draw();
    const ScreenBox bar = Box(Node("Hp"));
    const int row = bar.y0 + 3;  // below the label's glyphs
    int lastFilled = -1;
    for (int x = bar.x0; x < bar.x1; ++x)
        if (Near(_frame.PixelAt(x, row), kHpFill, 24)) lastFilled = x;
    EXPECT_NEAR(lastFilled, bar.x0 + 0.3 * (bar.x1 - bar.x0), 2) << bar.x0 << ".." << bar.x1;

    EXPECT_EQ(TextOf("AccelerateBtn/Text"), "X2");
    EXPECT_GT(Count(Box(Node("AccelerateBtn/Text")), kLabel, 40), 30) << "the label's glyphs";
}

TEST_F(HudScreenshotTest, AFilledSlotShowsItsIconAndRarityFrameAndTheMaskItsShare) {
    StartRound();
    Freeze();
    view->RefreshPlayerSkill();
    _frame.Draw();
    platform::GameObject* icon = Node("SkillList/0/SkillIcon/Icon");
    const Colour middle = TextureMiddle(icon);
    ASSERT_GE(middle.r, 0) << "the slot's icon texture is loaded";
    EXPECT_GT(Count(Box(icon), middle, 16), 200) << "the icon's own colours";
    // Skill 10000 is of rarity 0: its frame's rim.
    EXPECT_GT(Count(Box(Node("SkillList/0/SkillIcon")), kRarityRim[0], 16), 300);
    EXPECT_LT(Count(Box(Node("SkillList/1/SkillIcon/Icon")), middle, 16), 20) << "an empty slot";

    // A quarter into the cooldown the mask darkens three quarters of the slot: each row of a
    // column through the slot against the same row before the use.
    const ScreenBox mask = Box(Node("SkillList/0/imgCdMask"));
    const int column = (mask.x0 + mask.x1) / 2;
    std::vector<int> unmasked;
    for (int y = mask.y0; y < mask.y1; ++y) {
        const Rgba p = _frame.PixelAt(column, y);
        unmasked.push_back(p.r + p.g + p.b);
    }
    view->SkillButton(0)->OnClickSkill();
    SkillData* data = battle->Player()->SkillGroup()->GetByIndex(0);
    ASSERT_NE(data, nullptr);
    StepSeconds(data->GetCdTime() / 4.0f);
    _frame.Draw();
    const float share = data->GetResidueCdTime() / data->GetCdTime();
    int dark = 0;
    for (int y = mask.y0; y < mask.y1; ++y) {
        const Rgba p = _frame.PixelAt(column, y);
        dark += p.r + p.g + p.b < unmasked[static_cast<size_t>(y - mask.y0)] * 0.6 ? 1 : 0;
    }
    EXPECT_NEAR(dark, share * (mask.y1 - mask.y0), 4) << "share " << share;
}

TEST_F(HudScreenshotTest, ThePauseMenuLeavesTheBattleBehindItAtAFifthOfItsBrightness) {
    StartRound();
    Freeze();
    view->SetHp(1000.0f, 1000);
    _frame.Draw();
    const ScreenBox bar = Box(Node("Hp"));
    const int x = bar.x0 + 10, y = bar.y0 + 3;
    const Rgba lit = _frame.PixelAt(x, y);
    Press("PauseBtn");
    _frame.Draw();
    const Rgba dim = _frame.PixelAt(x, y);
    EXPECT_NEAR(dim.r, lit.r * 0.2, 3);
    EXPECT_NEAR(dim.g, lit.g * 0.2, 3);
    EXPECT_NEAR(dim.b, lit.b * 0.2, 3);
}

TEST_F(HudScreenshotTest, WhileWalkingTheGroundMovesWithTheWorldAndStandsStillInAFight) {
    platform::GameObject* tile = scene->Find("Ground/Tile");
    ASSERT_NE(tile, nullptr);
    // A steady walk: world speed 5, the ground's layer speed 35.
    MEventSystem::getInstance().fire("on_round_end", nullptr);
    StepFrames(1);
    const float before = tile->GetTransform().Position().x;
    _frame.Draw();
    const ScreenBox b0 = Box(tile);
    StepFrames(30);
    _frame.Draw();
    const ScreenBox b1 = Box(tile);
    const float expected = 35.0f * 5.0f * 0.5f;
    const float shift = static_cast<float>(b0.x0 - b1.x0);
    // The tile wraps once it has moved a whole length: compare modulo that length.
    const float length = static_cast<float>(b0.x1 - b0.x0);
    EXPECT_NEAR(std::fmod(shift + length, length), expected, 2.0f) << before;

    // A fight: 2 s after its start the ground stands.
    MEventSystem::getInstance().fire("on_round_start", nullptr);
    StepSeconds(2.0f);
    StepFrames(1);
    _frame.Draw();
    const ScreenBox s0 = Box(tile);
    StepFrames(30);
    _frame.Draw();
    const ScreenBox s1 = Box(tile);
    EXPECT_EQ(s0.x0, s1.x0);
}

TEST_F(HudScreenshotTest, AfterTheWalkInTheShopStallIsInView) {
    StepSeconds(2.5f);
    Freeze();
    OpenShopEventArgs args(nullptr);
    MEventSystem::getInstance().fire("on_open_shop", &args);
    StepSeconds(2.4f);
    _frame.Draw();
    const ScreenBox stall = Box(scene->Find("Shop"));
    EXPECT_GE(stall.x0, 0);
    EXPECT_LE(stall.x1, 1080);
    // The awning's red stripes show.
    EXPECT_GT(Count(stall, Colour{210, 60, 50}, 12), 500);
}

}  // namespace
