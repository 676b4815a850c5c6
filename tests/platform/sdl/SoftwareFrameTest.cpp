// Known scenes drawn with the software renderer, checked pixel by pixel where the answer is
// certain: sorting between canvases, nine-slicing, rich-text colours of a Chinese text, tint,
// raw-image texture coordinates, and the world through the main camera under the UI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Paths.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextureRenderer.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;
namespace fs = std::filesystem;

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

struct Pixels {
    int width;
    int height;
    std::vector<Rgba> rows;  // top to bottom
};

bool WritePng(const fs::path& file, const Pixels& p) {
    std::vector<uint8_t> bytes;
    for (const Rgba& c : p.rows)
        bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return sdl::PngWriter::Write(file, p.width, p.height, bytes);
}

class SoftwareFrameTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _dir = fs::temp_directory_path() /
               ("kelvaro-frame-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir / "Test");
        _savedRoot = Paths::AssetRoot();
        Paths::SetAssetRoot(_dir);
        // 12 x 12: a red border 4 pixels wide round a green centre.
        Pixels frame{12, 12, {}};
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
                frame.rows.push_back(border ? kRed : kGreen);
            }
        }
        ASSERT_TRUE(WritePng(_dir / "Test/Frame.png", frame));
        // 2 x 2 quadrants: blue and white on top, red and green below.
        ASSERT_TRUE(WritePng(_dir / "Test/Quads.png", {2, 2, {kBlue, kWhite, kRed, kGreen}}));
    }
    void TearDown() override {
        Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_dir);
        UITest::TearDown();
    }

    static Image* AddImage(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                           Color color) {
        Image* image = MakeNode(name, parent, at, size)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // The screen pixel at the canvas centre plus an offset (overlay canvases: one unit a pixel).
    static Vector2 Centre(float dx, float dy) { return {kWidth / 2.0f + dx, kHeight / 2.0f + dy}; }

    static Rgba At(const SoftwareFrame& frame, Vector2 p) {
        return frame.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static int CountInk(const SoftwareFrame& frame, int x0, int y0, int x1, int y1,
                        bool (*is)(Rgba)) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                n += is(frame.PixelAt(x, y)) ? 1 : 0;
        }
        return n;
    }

    fs::path _dir;
    fs::path _savedRoot;
};

bool IsRed(Rgba c) {
    return c.r > 180 && c.g < 90 && c.b < 90;
}
bool IsGreen(Rgba c) {
    return c.g > 180 && c.r < 90 && c.b < 90;
}

TEST_F(SoftwareFrameTest, DrawsTwoCanvasesSlicedImageAndChineseTextInTheirColours) {
    SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.IsOpen());

    // Made first, drawn last: sorting order decides, not the hierarchy.
    GameObject* front = MakeCanvas("Front");
    front->GetComponent<Canvas>()->SetSortingOrder(5);
    AddImage(front, "Badge", {50, 150}, {40, 40}, Color::White());
    Image* tinted = AddImage(front, "Tinted", {-100, 200}, {20, 20}, Color(1, 0, 0, 1));
    tinted->SetTint(Color(0.5f, 0.5f, 0.5f, 1.0f));
    AddImage(front, "Veil", {100, 200}, {20, 20}, Color(1, 1, 1, 0.5f));

    GameObject* back = MakeCanvas("Back");
    Image* bg = MakeStretched("Bg", back)->AddComponent<Image>();
    bg->SetColor(Color(0, 0, 1, 1));
    auto texture = Texture::Load("Test/Frame");
    ASSERT_NE(texture, nullptr);
    Image* sliced = AddImage(back, "Frame", {0, 150}, {100, 60}, Color::White());
    sliced->SetSprite(Sprite::Create(texture, Rect(0, 0, 12, 12), {6, 6}, {4, 4, 4, 4}));
    sliced->SetType(Image::Type::Sliced);
    RawImage* raw = MakeNode("Raw", back, {-80, 0}, {40, 40})->AddComponent<RawImage>();
    raw->SetTexture(Texture::Load("Test/Quads"));
    raw->SetUvRect(Rect(0.5f, 0.0f, 0.5f, 0.5f));
    Text* text = MakeNode("Text", back, {0, -100}, {200, 80})->AddComponent<Text>();
    text->SetFontSize(48);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("<color=#ff0000>中</color><color=#00ff00>文</color>");

    StepFrames(1);
    frame.Draw();

    // The sliced frame spans x 85..185, y 360..420: a 4-pixel red border, green inside it
    // (stretched whole, 10 pixels in would still be red).
    EXPECT_EQ(At(frame, Centre(-48, 150)), kRed);
    EXPECT_EQ(At(frame, Centre(-40, 150)), kGreen);
    EXPECT_EQ(At(frame, Centre(0, 178)), kRed);
    EXPECT_EQ(At(frame, Centre(0, 170)), kGreen);
    EXPECT_EQ(At(frame, Centre(0, 122)), kRed);
    EXPECT_EQ(At(frame, Centre(0, 150)), kGreen);
    // The front canvas's badge covers the frame's right end and the background beside it.
    EXPECT_EQ(At(frame, Centre(40, 150)), kWhite);
    EXPECT_EQ(At(frame, Centre(60, 150)), kWhite);
    EXPECT_EQ(At(frame, Centre(0, 0)), kBlue);
    // Colour times tint; half-transparent white over the blue.
    EXPECT_EQ(At(frame, Centre(-100, 200)), (Rgba{128, 0, 0, 255}));
    Rgba veiled = At(frame, Centre(100, 200));
    EXPECT_NEAR(veiled.r, 128, 2);
    EXPECT_NEAR(veiled.g, 128, 2);
    EXPECT_EQ(veiled.b, 255);
    // The raw image shows the texture's lower-right quadrant only.
    EXPECT_EQ(At(frame, Centre(-80, 0)), kGreen);
    EXPECT_EQ(At(frame, Centre(-92, 12)), kGreen);

    // Two 48-unit characters centred on x 135: 中 in red on the left, 文 in green on the right.
    const int cx = kWidth / 2;
    const int cy = kHeight / 2 - 100;
    EXPECT_GT(CountInk(frame, cx - 48, cy - 30, cx, cy + 30, IsRed), 40);
    EXPECT_EQ(CountInk(frame, cx - 48, cy - 30, cx, cy + 30, IsGreen), 0);
    EXPECT_GT(CountInk(frame, cx, cy - 30, cx + 48, cy + 30, IsGreen), 40);
    EXPECT_EQ(CountInk(frame, cx, cy - 30, cx + 48, cy + 30, IsRed), 0);
    // 中 is drawn from the font, not as a missing-glyph box: its stroke runs down the middle.
    EXPECT_GT(CountInk(frame, cx - 27, cy - 4, cx - 21, cy + 4, IsRed), 0);
}

TEST_F(SoftwareFrameTest, AFontsOutlineIsDrawnBehindItsLetters) {
    SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    MakeStretched("Bg", canvas)->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    auto addText = [&](const char* name, float y, std::shared_ptr<const Font> font) {
        Text* t = MakeNode(name, canvas, {0, y}, {200, 80})->AddComponent<Text>();
        t->SetFontSize(48);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetText("伤害");
        t->SetFont(std::move(font));
    };
    Paths::SetAssetRoot(_savedRoot);  // the shipped descriptor, black outline
    auto outlined = Font::Load("Font/NormalFont");
    Paths::SetAssetRoot(_dir);
    ASSERT_NE(outlined, nullptr);
    ASSERT_TRUE(outlined->HasOutline());
    addText("Outlined", 100, outlined);
    addText("Plain", -100, nullptr);
    StepFrames(1);
    frame.Draw();

    auto isDark = [](Rgba c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    auto dark = [&](int cy) {
        int n = 0;
        for (int y = cy - 40; y < cy + 40; ++y) {
            for (int x = kWidth / 2 - 100; x < kWidth / 2 + 100; ++x)
                n += isDark(frame.PixelAt(x, y));
        }
        return n;
    };
    EXPECT_GT(dark(kHeight / 2 + 100), 50);
    EXPECT_EQ(dark(kHeight / 2 - 100), 0);
}

TEST_F(SoftwareFrameTest, WorldRenderersDrawThroughTheMainCameraByOrderUnderTheUI) {
    SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.IsOpen());

    // Half the screen's height in world units: one unit a pixel, the origin at the centre.
    GameObject* eye = GameObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(kHeight / 2.0f);
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1.0f));

    auto quads = Texture::Load("Test/Quads");
    ASSERT_NE(quads, nullptr);
    // A 2 x 2 sprite scaled to 100 x 100, in front of a later one by its sorting order.
    GameObject* a = GameObject::Create("A");
    a->GetTransform().SetLocalScale({50, 50, 1});
    SpriteRenderer* front = a->AddComponent<SpriteRenderer>();
    front->SetSprite(Sprite::Create(quads, Rect(1, 0, 1, 1), {0.5f, 0.5f}));  // green
    front->SetSortingOrder(1);
    GameObject* b = GameObject::Create("B");
    b->GetTransform().SetPosition({40, 0, 0});
    b->GetTransform().SetLocalScale({50, 50, 1});
    b->AddComponent<SpriteRenderer>()->SetSprite(
        Sprite::Create(quads, Rect(0, 0, 1, 1), {0.5f, 0.5f}));  // red

    // A textured quad shifted by half the texture: its left half shows the right column.
    GameObject* layer = GameObject::Create("Layer");
    layer->GetTransform().SetPosition({0, -150, 0});
    TextureRenderer* scroll = layer->AddComponent<TextureRenderer>();
    scroll->SetTexture(quads);
    scroll->SetSize({100, 100});
    scroll->SetUvOffset({0.5f, 0.0f});

    // An overlay canvas over the world.
    GameObject* ui = MakeCanvas("UI");
    AddImage(ui, "Cover", {45, 0}, {10, 10}, Color::White());

    StepFrames(1);
    frame.Draw();

    EXPECT_EQ(At(frame, Centre(20, 0)), kGreen);      // A over B
    EXPECT_EQ(At(frame, Centre(50, 0)), kRed);        // B alone
    EXPECT_EQ(At(frame, Centre(45, 0)), kWhite);      // the UI over both
    EXPECT_EQ(At(frame, Centre(-25, -175)), kGreen);  // lower-left: u 0.5..1, bottom row
    EXPECT_EQ(At(frame, Centre(25, -175)), kRed);     // lower-right: wrapped to u 0..0.5
    EXPECT_EQ(At(frame, Centre(25, -125)), kBlue);    // upper-right: top row, left column
    EXPECT_EQ(At(frame, Centre(-100, 200)), (Rgba{51, 51, 51, 255}));  // the camera's colour
}

TEST_F(SoftwareFrameTest, SavesTheDrawnFrameAsPng) {
    SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    MakeStretched("Bg", canvas)->AddComponent<Image>()->SetColor(Color(0, 1, 0, 1));
    StepFrames(1);
    frame.Draw();
    ASSERT_TRUE(frame.SavePng(_dir / "shot.png"));

    // Read back as a texture: its size is the frame's.
    auto shot = Texture::Load("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), kWidth);
    EXPECT_EQ(shot->Height(), kHeight);
}

}  // namespace
