// What a player must see in the pictures of a scripted run in a window (--capture DIR): the
// checks shared by the first-fight window case and the whole-run window test. Each adds
// failures naming the picture; the colours are those of the art generators in tools/.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "testing/CapturedFrame.h"

namespace whole_run {

// tools/make_ui_art.py: the title's sky at its top, the menu's button face, the light labels,
// the settlement box (rim, fill from top to bottom).
constexpr CaptureColour kSkyTop{22, 28, 64};
constexpr CaptureColour kButtonMiddle{206, 133, 58};
constexpr CaptureColour kLightText{255, 244, 214};
constexpr CaptureColour kSettlementFillTop{44, 36, 30};
constexpr CaptureColour kSettlementFillLow{24, 20, 18};
constexpr CaptureColour kSettlementLine{218, 103, 0};
// The hero's HP bar: the template's fill colour.
constexpr CaptureColour kHpFill{216, 58, 46};

// How far a colour lies from the straight run of colours between two ends (a gradient).
inline double DistanceToRun(CaptureColour p, CaptureColour a, CaptureColour b) {
    const double d[3] = {double(b.r - a.r), double(b.g - a.g), double(b.b - a.b)};
    const double q[3] = {double(p.r - a.r), double(p.g - a.g), double(p.b - a.b)};
    const double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double t = len2 == 0.0 ? 0.0 : (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / len2;
    t = std::clamp(t, 0.0, 1.0);
    double worst = 0.0;
    for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(q[i] - t * d[i]));
    return worst;
}

// A pixel of the paper doll (tools/make_ui_art.py): a skin, cloth or metal gradient, a hair
// colour, or the dark outline the shapes are rimmed with.
inline bool DollPixel(CaptureColour p) {
    struct Run {
        CaptureColour a, b;
    };
    static constexpr std::array<Run, 21> kRuns = {{
        {{247, 206, 170}, {214, 160, 122}}, {{232, 180, 140}, {196, 136, 98}},
        {{198, 140, 100}, {158, 104, 70}},  {{150, 100, 70}, {112, 70, 46}},
        {{238, 230, 196}, {196, 190, 150}}, {{206, 228, 184}, {160, 190, 140}},
        {{150, 160, 196}, {108, 116, 156}}, {{124, 172, 92}, {88, 130, 62}},
        {{100, 142, 70}, {70, 104, 48}},    {{146, 152, 82}, {108, 112, 56}},
        {{92, 124, 104}, {64, 90, 74}},     {{198, 172, 132}, {150, 124, 90}},
        {{98, 76, 56}, {68, 52, 38}},       {{196, 200, 208}, {120, 126, 138}},
        {{44, 34, 30}, {44, 34, 30}},       {{112, 70, 40}, {112, 70, 40}},
        {{222, 182, 92}, {222, 182, 92}},   {{172, 72, 42}, {172, 72, 42}},
        {{222, 222, 228}, {222, 222, 228}}, {{40, 30, 36}, {40, 30, 36}},
        {{150, 112, 70}, {150, 112, 70}},
    }};
    for (const Run& run : kRuns)
        if (DistanceToRun(p, run.a, run.b) <= 14.0) return true;
    return false;
}

inline CaptureBox TopTenth(const CaptureBox& box) {
    const int h = std::max(1, (box.y1 - box.y0) / 10);
    return {box.x0, box.y1 - h, box.x1, box.y1};
}

// title.png: the title panel's backdrop shows its dusk sky across its top tenth.
inline void ExpectTitleSky(const std::filesystem::path& dir) {
    CapturedFrame title(dir, "title");
    ASSERT_TRUE(title.Loaded()) << "title.png / title.json in " << dir;
    const auto bg = title.Box("UIMainBgPanel/Bg");
    ASSERT_TRUE(bg.has_value()) << "title.json shows no \"Bg\"";
    const CaptureColour mean = title.Mean(TopTenth(*bg));
    EXPECT_TRUE(CapturedFrame::Near(mean, kSkyTop, 12))
        << "title.png's sky is " << mean.r << "," << mean.g << "," << mean.b;
}

// fight.png: the hero stands in its cell and the HUD's HP bar is filled in its colour.
inline void ExpectFightHeroAndBar(const std::filesystem::path& dir) {
    CapturedFrame fight(dir, "fight");
    ASSERT_TRUE(fight.Loaded()) << "fight.png / fight.json in " << dir;
    const auto cell = fight.Box("Pos/Player/2");
    ASSERT_TRUE(cell.has_value()) << "fight.json shows no hero cell";
    EXPECT_GE(fight.Share(*cell, DollPixel), 0.10) << "the hero's cell shows too little figure";
    const auto bar = fight.Box("PlayerView/Hp");
    ASSERT_TRUE(bar.has_value()) << "fight.json shows no HP bar";
    // The bar's left end: filled while the hero lives, and clear of its centred label.
    const CaptureBox left{bar->x0 + 1, bar->y0 + 1, bar->x0 + 1 + std::max(2, (bar->x1 - bar->x0) / 10),
                          bar->y1 - 1};
    EXPECT_GE(fight.Share(left, kHpFill, 24), 0.8) << "the HP bar's fill is not in its colour";
}

// death.png: the settlement's box in its colours, with text drawn on it.
inline void ExpectSettlementBox(const std::filesystem::path& dir) {
    CapturedFrame death(dir, "death");
    ASSERT_TRUE(death.Loaded()) << "death.png / death.json in " << dir;
    const auto box = death.Box("UISettlementPanel/Dialogue");
    ASSERT_TRUE(box.has_value()) << "death.json shows no settlement box";
    EXPECT_GE(death.Share(*box,
                          [](CaptureColour p) {
                              return DistanceToRun(p, kSettlementFillTop, kSettlementFillLow) <=
                                     12.0;
                          }),
              0.5)
        << "the settlement box is not in its colours";
    const auto content = death.Box("UISettlementPanel/Dialogue/Content");
    ASSERT_TRUE(content.has_value()) << "death.json shows no settlement text";
    EXPECT_GT(death.Share(*content,
                          [](CaptureColour p) {
                              return CapturedFrame::Near(p, kLightText, 40) ||
                                     CapturedFrame::Near(p, kSettlementLine, 30);
                          }),
              0.003)
        << "the settlement box shows no text";
}

// menu.png: the start button in its art colour.
inline void ExpectMenuStartButton(const std::filesystem::path& dir) {
    CapturedFrame menu(dir, "menu");
    ASSERT_TRUE(menu.Loaded()) << "menu.png / menu.json in " << dir;
    const auto button = menu.Box("StartBattleBtn");
    ASSERT_TRUE(button.has_value()) << "menu.json shows no \"StartBattleBtn\"";
    const CaptureBox inner{button->x0 + 1, button->y0 + 1, button->x1 - 1, button->y1 - 1};
    EXPECT_GE(menu.Share(inner, kButtonMiddle, 24), 0.7) << "the start button is not in its colour";
}

}  // namespace whole_run
