// The front end as a player sees it, drawn with the software renderer from the real start-up
// and templates: the title's backdrop, the main menu's buttons and texts, the prologue's
// typed line and starter card, and the heir screen's figures, selection light and race label. A failing case writes its frame as a PNG beside the test data.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/StartUp.h"
#include "config/ConfigReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/tasks/BackgroundWork.h"
#include "screens/meta/UIDialoguePanel.h"
#include "screens/meta/UIInheritPanel.h"
#include "ui/UIReset.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using platform::sdl::Rgba;

// Channels are plain ints, so the subtractions in Near can go below zero before std::abs.
struct Colour {
    int r, g, b;
};

// Compares each channel on its own with an inclusive tolerance and leaves alpha out. With
// tolerance 12 against kSkyTop, a red of 10 to 34 passes and 35 does not.
bool Near(Rgba p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

// A node's rectangle on the screen, in pixels (origin bottom-left).
struct ScreenBox {
    // x0, y0 is the lower-left corner and x1, y1 the upper-right one; the pixel loops stop before
    // x1 and y1.
    int x0, y0, x1, y1;
};

// Frames are stepped by hand here, so a test brings the screen to the wanted state, lets some
// frames pass, calls _frame.Draw() and only then measures pixels. What Share and PixelAt read is
// the last drawing, not the current state of the scene.
class MetaScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUIForTests();
        ResetConfigForTests();
        ASSERT_TRUE(_frame.IsOpen());
        BuildFirstScene(MakeStartUpList());
    }
    void TearDown() override {
        // HasFailure covers EXPECT as well as ASSERT failures. The picture is written before the
        // resets below, and is named after the test, such as
        // meta-shot-TheMenuShowsItsButtonsProgressAndVersion.png.
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            _frame.SavePng(platform::Paths::DataDir().parent_path() /
                           (std::string("meta-shot-") + info->name() + ".png"));
        }
        // Background work gets up to 20 seconds to finish first, so that it does not run on while
        // the UI and the configuration are being reset.
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        ResetUIForTests();
        ResetConfigForTests();
    }

    // Waiting for background work before each step keeps a frame count meaningful on a slow
    // machine. A step is 1/60 s of game time, so Frames(200) plays about 3.3 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
    }
    // Checks before each frame, so a condition that already holds costs no step. The last call to
    // done() also catches one that came true on the final frame; the default limit of 600 frames
    // is 10 s of game time.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    bool Showing(UIPanelType type) const {
        return Global::UI != nullptr && Global::UI->IsShowing(type);
    }
    // Needs Global::UI to be set, so call it after a wait has seen a panel. A panel that does not
    // exist gives null.
    platform::GameObject* Node(UIPanelType type, const std::string& path) const {
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        return panel == nullptr ? nullptr : panel->GetGameObject()->Find(path);
    }
    // Corners 0 and 2 are opposite ones, lower-left and upper-right, which is enough for an
    // upright rectangle. A missing node is recorded as a failure and gives an empty box, for which
    // Share returns 0.
    ScreenBox Box(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        EXPECT_NE(go, nullptr) << path;
        if (go == nullptr) return {0, 0, 0, 0};
        auto corners = go->GetRectTransform()->WorldCorners();
        platform::Vector2 a =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        platform::Vector2 b =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    // The share of the box's pixels within tolerance of the colour.
    double Share(const ScreenBox& box, Colour c, int tolerance) const {
        // The outermost pixel on each side is left out, because Box cuts fractions off and the
        // edge may show what lies outside. A box of 100 by 20 is measured over 98 by 18, or 1764
        // pixels.
        int hits = 0, all = 0;
        for (int y = box.y0 + 1; y < box.y1 - 1; ++y) {
            for (int x = box.x0 + 1; x < box.x1 - 1; ++x) {
                ++all;
                hits += Near(_frame.PixelAt(x, y), c, tolerance);
            }
        }
        // A box of two pixels or less in width or height has nothing left to count, and must not
        // divide by zero.
        return all == 0 ? 0.0 : static_cast<double>(hits) / all;
    }
    // Past the title gate: the prologue of a fresh player shows.
    void ToThePrologue() { ASSERT_TRUE(FramesUntil([&] { return Showing(UIPanelType::Dialogue); })); }

    // The title test repeats 1080 and 1920 in its loops, so a change of size here has to be made
    // there too.
    platform::sdl::SoftwareFrame _frame{1080, 1920};
};

// Colours of the front end's art and templates (tools/make_ui_art.py, the templates).
constexpr Colour kSkyTop{22, 28, 64};
constexpr Colour kButtonMiddle{206, 133, 58};
constexpr Colour kLightText{255, 244, 214};
// A starter card's icon: the light symbol on its disc, ringed in the common rarity's grey.
constexpr Colour kCardSymbol{252, 246, 232};
constexpr Colour kCommonRim{221, 221, 221};

TEST_F(MetaScreenshotTest, TheTitleShowsItsDuskSkyAtTheTop) {
    ASSERT_TRUE(FramesUntil([&] { return Showing(UIPanelType::MainBg); }));
    Frames(2);
    // An open prologue would mean that the frame no longer shows the title by itself.
    ASSERT_FALSE(Showing(UIPanelType::Dialogue));
    _frame.Draw();
    long r = 0, g = 0, b = 0, n = 0;
    // Rows count from the bottom, so the top strip is rows 1880 to 1919. Every third column gives
    // 360 samples a row, 14400 in all, and their mean is compared instead of single pixels.
    for (int y = 1920 - 40; y < 1920; ++y) {
        for (int x = 0; x < 1080; x += 3) {
            Rgba p = _frame.PixelAt(x, y);
            r += p.r, g += p.g, b += p.b, ++n;
        }
    }
    EXPECT_TRUE(Near(Rgba{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                          static_cast<uint8_t>(b / n), 255},
                     kSkyTop, 12))
        << r / n << "," << g / n << "," << b / n;
}

// The prologue is closed and the main menu opened directly, so this case does not depend on
// playing the prologue through.
TEST_F(MetaScreenshotTest, TheMenuShowsItsButtonsProgressAndVersion) {
    ToThePrologue();
    Global::UI->ClosePanel(UIPanelType::Dialogue, false);
    Global::UI->OpenPanel(UIPanelType::Main);
    Frames(5);
    _frame.Draw();
    // The 0.7 leaves up to 30 percent of a button's box for pixels in other colours, such as its
    // caption.
    for (const char* button : {"StartBattleBtn", "UpgradeBtn", "GenealogyBtn", "AddQQGroup"}) {
        EXPECT_GE(Share(Box(UIPanelType::Main, button), kButtonMiddle, 24), 0.7) << button;
    }
    // Glyph strokes fill little of a label's box, so just over 2 percent in the text colour is
    // enough to show that something is written there.
    for (const char* label : {"Schedule", "Ver"}) {
        EXPECT_GT(Share(Box(UIPanelType::Main, label), kLightText, 40), 0.02) << label;
    }
}

TEST_F(MetaScreenshotTest, ThePrologueTypesItsLineAndShowsTheChosenCard) {
    ToThePrologue();
    auto* prologue = dynamic_cast<UIDialoguePanel*>(Global::UI->GetPanel(UIPanelType::Dialogue));
    ASSERT_NE(prologue, nullptr);
    // The three waits of 200, 320 and 80 frames give the lines about 3.3, 5.3 and 1.3 s of game
    // time. The choices are made by calling the panel's handler directly, without any input
    // events.
    Frames(200);  // line 0
    prologue->OnSelectBtn1();
    Frames(320);  // line 1
    prologue->OnSelectBtn1();
    Frames(80);  // line 2
    _frame.Draw();
    EXPECT_GT(Share(Box(UIPanelType::Dialogue, "Title"), kLightText, 40), 0.005);
    // Rim and symbol are checked apart, so neither a bare ring nor a symbol without its ring is
    // enough.
    const auto icon = Box(UIPanelType::Dialogue, "SkillBack/SkillIcon");
    EXPECT_GT(Share(icon, kCommonRim, 12), 0.05);
    EXPECT_GT(Share(icon, kCardSymbol, 12), 0.02);
}

// The heir screen's selection light (tools/make_ui_art.py) and the race colours of the label.
constexpr Colour kHeirLight{255, 226, 120};

TEST_F(MetaScreenshotTest, TheHeirsStandInFrontOfTheLightWithTheRaceInItsColour) {
    ToThePrologue();
    Global::UI->ClosePanel(UIPanelType::Dialogue, false);
    // The death and the blessing are set before the panel opens, so the heir screen comes up with
    // both in place.
    auto dead = Server::DataMgr::Get<Server::Role>(1);
    dead->IsDeath = true;
    dead->BlessList = {"bless_01"};
    Global::UI->OpenPanel(UIPanelType::Inherit);
    Frames(5);
    auto* screen = dynamic_cast<UIInheritPanel*>(Global::UI->GetPanel(UIPanelType::Inherit));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Node(UIPanelType::Inherit, "SelectRole/1/Light"), nullptr);

    // The figures' pixels: what changes when the three dolls are hidden.
    _frame.Draw();
    // The boxes are kept along with the pixels, because the second pass has to walk the same
    // rectangles after the dolls are hidden.
    std::vector<ScreenBox> dolls;
    std::vector<std::vector<Rgba>> shown;
    for (int i = 0; i < 3; ++i) {
        dolls.push_back(Box(UIPanelType::Inherit, "SelectRole/" + std::to_string(i) + "/Role_Root"));
        std::vector<Rgba> pixels;
        const ScreenBox& b = dolls.back();
        // Row by row from the bottom, left to right: the comparison below reads this list back
        // with a running index and relies on that order.
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) pixels.push_back(_frame.PixelAt(x, y));
        shown.push_back(std::move(pixels));
    }
    const auto race = screen->Roles()[1]->RaceId;
    const std::map<int, Colour> raceColours = {
        {1, {0xff, 0xcc, 0x00}}, {2, {0x53, 0xde, 0x00}}, {4, {0xea, 0x40, 0x29}}};
    // The map knows races 1, 2 and 4. Another race stops the test here with its number, before
    // at() would throw.
    ASSERT_EQ(raceColours.count(race), 1u) << race;
    const Colour raceColour = raceColours.at(race);
    EXPECT_GT(Share(Box(UIPanelType::Inherit, "InputName/RaceText"), raceColour, 12), 0.005)
        << "race " << race;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string item = "SelectRole/" + std::to_string(i);
        // Comparing the two booleans tests both ways: the middle item must show over 10 percent of
        // the light's colour, and the outer two must not. It reads the first drawing, so it has to
        // come before the dolls are hidden.
        EXPECT_EQ(Share(Box(UIPanelType::Inherit, item + "/Image"), kHeirLight, 12) > 0.1, i == 1);
    }
    for (const char* i : {"0", "1", "2"})
        Node(UIPanelType::Inherit, std::string("SelectRole/") + i + "/Role_Root")->SetActive(false);
    // One step lets the hiding take effect before the scene is drawn again without the figures.
    Frames(1);
    _frame.Draw();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ScreenBox& b = dolls[static_cast<size_t>(i)];
        int figure = 0, overLight = 0, all = 0;
        size_t k = 0;
        for (int y = b.y0; y < b.y1; ++y) {
            // all is counted in the loop header, so the continue for unchanged pixels still counts
            // them; k moves on in the body before that continue.
            for (int x = b.x0; x < b.x1; ++x, ++all) {
                const Rgba was = shown[static_cast<size_t>(i)][k++];
                const Rgba behind = _frame.PixelAt(x, y);
                // A pixel that stays within 4 in each channel after hiding belongs to the
                // background, any other to the figure.
                if (Near(was, Colour{behind.r, behind.g, behind.b}, 4)) continue;
                ++figure;
                overLight += Near(behind, kHeirLight, 12);
            }
        }
        ASSERT_GT(all, 0);
        // In a box of 200 by 300, or 60000 pixels, the figure must cover at least 6000, and for
        // the middle heir more than 3000 of its pixels must hide the light.
        EXPECT_GE(static_cast<double>(figure) / all, 0.10);
        // Only the middle heir stands in front of the light.
        EXPECT_EQ(static_cast<double>(overLight) / all > 0.05, i == 1) << overLight << " of " << all;
    }
}

}  // namespace
