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
#include <unordered_set>

#include "platform/assets/PngDecoder.h"
#include "platform/base/FileSystem.h"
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
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, std::abs(q[i] - t * d[i]));
    return worst;
}

// The colours the battle's backdrop can show: every opaque pixel of its layers' art
// (tools/make_battle_screen.py), in bins of 8 per channel. A pixel whose bin and its neighbours
// are all outside the set is not backdrop: a figure, an effect or a bar stands there.
class BackdropColours {
public:
    BackdropColours() {
        for (const char* layer : {"Sky", "FarHills", "Trees", "Ground", "Rock", "Bush"}) {
            auto bytes = platform::FileSystem::ReadFile(std::string("assets/UI/Battle/Scene/") +
                                                        layer + ".png");
            auto png = bytes ? platform::PngDecoder::DecodeRgba(*bytes) : std::nullopt;
            if (!png)
                continue;
            ++_layers;
            for (size_t i = 0; i + 3 < png->rgba.size(); i += 4) {
                if (png->rgba[i + 3] == 0)
                    continue;
                _bins.insert(
                    Bin(png->rgba[i] / kBin, png->rgba[i + 1] / kBin, png->rgba[i + 2] / kBin));
            }
        }
    }
    // All six layers were read.
    bool Loaded() const { return _layers == 6; }
    bool Shows(CaptureColour p) const {
        const int r = p.r / kBin, g = p.g / kBin, b = p.b / kBin;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dg = -1; dg <= 1; ++dg)
                for (int db = -1; db <= 1; ++db)
                    if (_bins.count(Bin(r + dr, g + dg, b + db)) != 0)
                        return true;
        return false;
    }

private:
    static constexpr int kBin = 8;
    static int Bin(int r, int g, int b) { return ((r + 1) * 64 + (g + 1)) * 64 + (b + 1); }
    std::unordered_set<int> _bins;
    int _layers = 0;
};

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
    const BackdropColours backdrop;
    ASSERT_TRUE(backdrop.Loaded()) << "the backdrop's art under assets/UI/Battle/Scene";
    EXPECT_GE(fight.Share(*cell, [&](CaptureColour p) { return !backdrop.Shows(p); }), 0.10)
        << "the hero's cell shows too little figure";
    const auto bar = fight.Box("PlayerView/Hp");
    ASSERT_TRUE(bar.has_value()) << "fight.json shows no HP bar";
    // The bar's left end: filled while the hero lives, and clear of its centred label.
    const CaptureBox left{bar->x0 + 1, bar->y0 + 1,
                          bar->x0 + 1 + std::max(2, (bar->x1 - bar->x0) / 10), bar->y1 - 1};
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
