// A dressed paper doll drawn by the software renderer: its skin and its weapon show their own
// colours where the slots are, the way it stands for the boss and turned round for the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/assets/PngDecoder.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Vector3.h"
#include "platform/sdl/SoftwareFrame.h"
#include "screens/battle/PaperDollFixture.h"

namespace {

using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;

const std::string kBody = "Role_Set/Body/Body_Skin/Skin";
const std::string kHead = "Role_Set/Body/Head/Head_Skin/Skin";

// A point of a slot, as a fraction of its rectangle: where it lands on the screen and the
// colour its sprite has there.
struct Probe {
    int x = 0;
    int y = 0;
    Rgba expected;
};

class PaperDollScreenshotTest : public PaperDollFixture {
protected:
    Probe At(const std::string& path, float u, float v) const {
        platform::Image* image = ImageAt(path);
        const auto corners = image->GetRectTransform().WorldCorners();  // bl, tl, tr, br
        const platform::Vector3 p =
            corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
        const platform::Sprite& sprite = *image->GetSprite();
        const platform::Rect r = sprite.GetRect();
        auto bytes = platform::FileSystem::ReadFile(sprite.GetTexture()->File());
        auto png = platform::PngDecoder::DecodeRgba(bytes.value_or(""));
        Probe probe{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), {}};
        if (!png)
            return probe;
        const int tx = static_cast<int>(r.x + u * r.width);
        const int row = png->height - 1 - static_cast<int>(r.y + v * r.height);
        const uint8_t* px = &png->rgba[(static_cast<size_t>(row) * png->width + tx) * 4];
        probe.expected = {px[0], px[1], px[2], px[3]};
        return probe;
    }

    static bool Near(Rgba a, Rgba b) {
        return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
    }
};

TEST_F(PaperDollScreenshotTest, ADressedDollShowsItsSkinAndWeaponColours) {
    struct Case {
        int skin;
        int weapon;
        std::string slot;
        float u, v;  // a point well inside the weapon's blade or head
        bool turned;
    };
    const Case cases[] = {
        {1000, 101, "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Sword/R_Sword", 0.5f, 0.55f, false},
        {4001, 103, "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Axe/R_Axe", 0.36f, 0.78f, true},
    };
    SoftwareFrame frame(540, 960);
    ASSERT_TRUE(frame.IsOpen());
    for (const Case& c : cases) {
        _doll->Stature(c.skin, "Man_Hair_0");
        _doll->ChangeWeapons(c.weapon);
        _doll->ChangeHead(0, "Man_Hair_0");
        _doll->ChangeClothing(0);
        _doll->SetRotate(c.turned);
        StepFrames(1);
        frame.Draw();

        const Probe probes[] = {At(kBody, 0.75f, 0.5f), At(kHead, 26.0f / 64, 20.0f / 64),
                                At(c.slot, c.u, c.v)};
        for (const Probe& p : probes) {
            ASSERT_EQ(p.expected.a, 255) << "each probe lies inside its sprite's shape";
            const Rgba drawn = frame.PixelAt(p.x, p.y);
            EXPECT_TRUE(Near(drawn, p.expected))
                << "skin " << c.skin << " weapon " << c.weapon << " at (" << p.x << ", " << p.y
                << "): drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b)
                << " sprite " << int(p.expected.r) << "," << int(p.expected.g) << ","
                << int(p.expected.b);
            if (!Near(drawn, p.expected))
                frame.SavePng(::testing::TempDir() + "paper-doll.png");
        }
        // Turned round, the weapon is held on the other side of the doll's middle.
        const Probe weapon = At(c.slot, c.u, c.v);
        EXPECT_EQ(weapon.x > 270, c.turned) << "weapon at x " << weapon.x;
    }
}

}  // namespace
