// The battle screen mid-fight, drawn by the software renderer from the shipped templates and
// art: the monsters in their races' colours, a monster's half-empty HP bar, a floating number's
// glyphs, the tutorial's dim outside "InfoRect", and the settlement's coloured line. A failing
// case writes its frame as a PNG into the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BattleScreenFixture.h"
#include "battle/DamageInfo.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/TutorialPlayer.h"
#include "screens/battle/SettlementData.h"
#include "screens/battle/UIBattleHudView.h"
#include "screens/battle/UIMonsterItem.h"
#include "ui/UIRoot.h"

namespace {

using platform::sdl::Rgba;

struct Colour {
    int r, g, b;
};

// A rectangle in frame pixels. Count treats x1 and y1 as outside, so an empty or reversed box
// yields no pixels.
struct ScreenBox {
    int x0, y0, x1, y1;
};

// Colours of the battle screen's art (tools/make_skeletons.py, tools/make_battle_screen.py).
constexpr Colour kRaceMain[] = {
    {214, 72, 52}, {84, 168, 76}, {74, 138, 214}, {134, 82, 184}, {236, 190, 56}};
constexpr Colour kHpFill{216, 58, 46};
constexpr Colour kSettlementLine{218, 103, 0};

// Each channel has to be within the tolerance, limits included. For kHpFill and 24 that means a
// red from 192 to 240.
bool Near(Rgba p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

// The tests open a panel, step to the moment of interest, draw one frame and then compare pixels
// inside the rectangles of named nodes. Colours are matched with a tolerance and counted against a
// minimum, so blended edges do not break a test. Positions come from the scene and not from fixed
// coordinates, so a moved node is still found.
class BattleScreenshotTest : public BattleScreenTest {
protected:
    ScreenBox Box(platform::GameObject* go) const {
        auto corners = go->GetRectTransform()->WorldCorners();
        // Corners 0 and 2 are opposite ones, enough for an upright rectangle. The first must have
        // the smaller coordinates, or the loops over the box would not run.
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
            for (int x = box.x0; x < box.x1; ++x)
                hits += Near(_frame.PixelAt(x, y), c, tolerance);
        return hits;
    }
    // Called at the end of a test, so that it sees the failures of the expectations before it.
    void SaveOnFailure(const std::string& name) {
        if (::testing::Test::HasFailure())
            _frame.SavePng(::testing::TempDir() + name);
    }

    // Box coordinates index straight into this frame, so its size has to agree with the screen the
    // UI camera maps to.
    platform::sdl::SoftwareFrame _frame{1080, 1920};
};

TEST_F(BattleScreenshotTest, MidFightTheMonstersBarsAndNumbersShowAsDrawn) {
    ASSERT_TRUE(_frame.IsOpen());
    UIBattlePanel* panel = Open();
    StepSeconds(2.3f);
    // Becomes the first occupied enemy cell; -1 means that none was found.
    int halved = -1;
    for (int i = 0; i < 5; ++i) {
        IUnit* unit = battle->FindUnit(CampType::Enemy, i);
        if (unit == nullptr)
            continue;
        // Nobody fights on while the frame is taken.
        panel->SetAttackBehavior(CampType::Enemy, i, true);
        if (halved < 0)
            halved = i;
    }
    panel->SetAttackBehavior(CampType::Player, 2, true);
    ASSERT_GE(halved, 0);
    IUnit* unit = battle->FindUnit(CampType::Enemy, halved);
    // Takes half of the maximum HP, rounded down: 50 from a monster with 100. The bar can then be
    // expected to end at its middle.
    battle->OnEnemyHurt(halved,
                        static_cast<int>(unit->GetProperty(Battle::PropertyId::HP_MAX) / 2));
    // Brings the bar up to date with the damage dealt directly above.
    panel->Cell(CampType::Enemy, halved)->RefreshHpMp();
    // Shown over the hero's cell. The task is not awaited, so the number plays on while the next
    // frames are stepped, and the picture is taken 0.35 s into it.
    DamageInfo number;
    number.Damage = 888;
    panel->HudView()
        ->Show(number, &panel->Cell(CampType::Player, 2)->gameObject.Get()->GetTransform())
        .Forget();
    StepSeconds(0.35f);
    _frame.Draw();

    for (int i = 0; i < 5; ++i) {
        UICellItem* cell = panel->Cell(CampType::Enemy, i);
        if (!cell->IsShowCell())
            continue;
        // The race value is the index into kRaceMain, so the colours there have to stay in the
        // order of the races.
        const auto race = static_cast<int>(cell->MonsterItem()->Info().RaceType);
        ASSERT_GE(race, 0);
        EXPECT_GT(Count(Box(cell->gameObject.Get()), kRaceMain[race], 14), 40)
            << "cell " << i << " race " << race;
    }

    // The half-full bar: its fill ends in the middle of its rectangle.
    platform::GameObject* fill =
        panel->Cell(CampType::Enemy, halved)->gameObject.Get()->Find("HpBottom/Hp");
    ASSERT_NE(fill, nullptr);
    const ScreenBox bar = Box(fill);
    const int row = (bar.y0 + bar.y1) / 2;
    // Ends as the rightmost matching column of the middle row. For a bar from 100 to 200 it has to
    // lie between 148 and 152; a bar without any fill leaves -1 and fails.
    int lastFilled = -1;
    for (int x = bar.x0; x < bar.x1; ++x)
        if (Near(_frame.PixelAt(x, row), kHpFill, 24))
            lastFilled = x;
    EXPECT_NEAR(lastFilled, (bar.x0 + bar.x1) / 2, 2) << bar.x0 << ".." << bar.x1;
    // Checks the left end as well, since the scan above would also accept a fill that covers only
    // the middle.
    EXPECT_TRUE(Near(_frame.PixelAt(bar.x0 + 2, row), kHpFill, 24));

    // The floating number: white glyphs inside its rectangle.
    platform::GameObject* hud = panel->GetGameObject()->Find("HudView");
    ASSERT_GT(hud->ChildCount(), 0);
    // The last child is taken as the number shown last, because the fight may have left others
    // before it.
    platform::GameObject* item = hud->GetChild(hud->ChildCount() - 1);
    EXPECT_GT(Count(Box(item->Find("Hp")), Colour{255, 255, 255}, 30), 20);
    SaveOnFailure("battle-mid-fight.png");
}

TEST_F(BattleScreenshotTest, TheTutorialDimsEverythingButInfoRect) {
    ASSERT_TRUE(_frame.IsOpen());
    // Replaces the fixture's true before the panel opens, so that the tutorial plays.
    Server::ServerSaver::GetInst().Save<bool>(UIBattlePanel::kTutorialStage, false);
    platform::TutorialPlayer* player = platform::TutorialPlayer::Create();
    UIBattlePanel* panel = Open();
    StepFrames(2);
    Tap();  // on to "InfoRect"
    StepFrames(2);
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_EQ(player->StepIndex(), 1u);
    _frame.Draw();
    const ScreenBox hp = Box(panel->GetGameObject()->Find("PlayerView/Hp"));
    const ScreenBox zone = Box(panel->GetGameObject()->Find("CardWorldTable/BattleZone"));
    const int inside = Count(hp, kHpFill, 24);
    // The same point is sampled dimmed now and lit after the tutorial, so the test needs no
    // knowledge of the art's colour there.
    const Rgba zoneDimmed = _frame.PixelAt((zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2);
    Tap();
    StepFrames(2);
    ASSERT_FALSE(player->IsPlaying());
    _frame.Draw();
    const Rgba zoneLit = _frame.PixelAt((zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2);
    // A third is enough, as the bar's rectangle also holds other pixels: one of 300 by 30 needs
    // more than 3000 in the undimmed fill colour.
    EXPECT_GT(inside, (hp.x1 - hp.x0) * (hp.y1 - hp.y0) / 3) << "the focus is not dimmed";
    // Compares the sums of the three channels: a point that is 600 when lit must be below 400 when
    // dimmed.
    EXPECT_LT(zoneDimmed.r + zoneDimmed.g + zoneDimmed.b,
              (zoneLit.r + zoneLit.g + zoneLit.b) * 2 / 3)
        << "outside the focus is dimmed";
    SaveOnFailure("battle-tutorial.png");
}

TEST_F(BattleScreenshotTest, TheSettlementsGenePointLineIsDrawnInItsColour) {
    ASSERT_TRUE(_frame.IsOpen());
    // The panel is opened directly with hand-made data, so no fight has to be played to its end.
    auto data = std::make_shared<SettlementData>();
    data->CurLevel = 3;
    _ui->OpenPanel(UIPanelType::Settlement, data);
    StepFrames(2);
    _frame.Draw();
    platform::GameObject* content =
        _ui->GetPanel(UIPanelType::Settlement)->GetGameObject()->Find("Dialogue/Content");
    EXPECT_GT(Count(Box(content), kSettlementLine, 30), 30);
    SaveOnFailure("battle-settlement.png");
}

}  // namespace
