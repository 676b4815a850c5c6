/*
 * Checks that image sizes, textures, sprites, atlases and fonts load from asset files, and that
 * bad files are refused or repaired. The fixture gives a test its own empty directory, points the
 * shared asset root at it, and restores the old root afterwards. Load paths are relative to that
 * root and leave out the extension, so a test first writes the full file name and then loads the
 * short one. The images are bare PNG headers without pixel data, since loading here needs no more
 * than the size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/assets/Font.h"
#include "platform/assets/PngInfo.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/Image.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The first bytes of a PNG file: signature, then the IHDR chunk's length, name, width, height.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1A\n";
    // Appends a number with its highest byte first, as PNG stores it: 640 becomes 00 00 02 80.
    auto be = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    };
    // The length counts the chunk's data alone: 4 bytes of width, 4 of height and the 5 that
    // follow.
    be(13);
    s += "IHDR";
    be(w);
    be(h);
    // The explicit length keeps the zero bytes; without it the string would end after the first
    // two.
    s += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, methods
    s += std::string(4, '\0');                     // CRC, not checked
    return s;
}

class UIAssetTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Process id and test name keep tests that run at the same time out of each other's files.
        _dir = fs::temp_directory_path() /
               ("kelvaro-ui-assets-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // Must be read before the root is replaced, because TearDown and the default font test
        // both need the old one.
        _savedRoot = Paths::AssetRoot();
        Paths::SetAssetRoot(_dir);
    }
    void TearDown() override {
        Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_dir);
        UITest::TearDown();
    }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::path p = _dir / relative;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the next load. Binary mode keeps the signature's line-end bytes unchanged.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path _dir;
    fs::path _savedRoot;
};

TEST_F(UIAssetTest, PngSizesComeFromTheHeaderAlone) {
    auto size = PngInfo::ReadSize(PngHeader(640, 480));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640);
    EXPECT_EQ(size->height, 480);
    // Twenty bytes end just after the width (8 + 4 + 4 + 4), so the height is missing.
    EXPECT_FALSE(PngInfo::ReadSize(PngHeader(640, 480).substr(0, 20)));
    EXPECT_FALSE(PngInfo::ReadSize(PngHeader(0, 480)));
    // A width of 1048576 is refused although the header is well formed: sizes have an upper limit
    // as well as a lower one.
    EXPECT_FALSE(PngInfo::ReadSize(PngHeader(1u << 20, 4)));
    std::string gif = PngHeader(4, 4);
    gif[1] = 'G';
    EXPECT_FALSE(PngInfo::ReadSize(gif));
}

TEST_F(UIAssetTest, TexturesAndSpritesLoadByPathOncePerPath) {
    Write("UI/Skill/10001.png", PngHeader(128, 64));
    Write("UI/Skill/broken.png", "not an image");
    auto texture = Texture::Load("UI/Skill/10001");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 128);
    EXPECT_EQ(texture->File(), _dir / "UI/Skill/10001.png");
    // Compares pointers: a second load of the same path returns the same object, not an equal one.
    EXPECT_EQ(Texture::Load("UI/Skill/10001"), texture);
    auto sprite = Sprite::Load("UI/Skill/10001");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->Size(), Vector2(128, 64));
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->Name(), "10001");

    Log::Capture log;
    EXPECT_EQ(Texture::Load("UI/Skill/missing"), nullptr);
    // A missing file gives null silently, while a file that exists but can't be read also warns.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Texture::Load("UI/Skill/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a readable PNG"));
    EXPECT_EQ(Sprite::Load("../UI/Skill/10001"), nullptr);
}

TEST_F(UIAssetTest, AnAtlasCutsNamedSpritesFromItsTexture) {
    Write("Atlas/Armor.png", PngHeader(256, 256));
    // Two entries are usable. The second "1001_head" repeats a name, "outside" reaches 240 + 32 =
    // 272 in a texture 256 wide, and the last has no name.
    Write("Atlas/Armor.atlas.json", R"({"sprites": [
        {"name": "1001_body", "rect": [0, 128, 64, 128], "pivot": [0.5, 0],
         "border": [4, 6, 8, 10]},
        {"name": "1001_head", "rect": [64, 0, 32, 32]},
        {"name": "1001_head", "rect": [96, 0, 32, 32]},
        {"name": "outside", "rect": [240, 240, 32, 32]},
        {"rect": [0, 0, 1, 1]}]})");
    Log::Capture log;
    auto atlas = SpriteAtlas::Load("Atlas/Armor");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"1001_body", "1001_head"}));
    auto body = atlas->GetSprite("1001_body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetRect(), Rect(0, 128, 64, 128));
    // The file gives the pivot as a fraction of the rect, and Pivot() answers in pixels: 0.5 x 64
    // = 32.
    EXPECT_EQ(body->Pivot(), Vector2(32, 0));
    EXPECT_EQ(body->Border(), (SpriteBorder{4, 6, 8, 10}));
    // x is 64, not 96, so the first entry with a name wins.
    EXPECT_EQ(atlas->GetSprite("1001_head")->GetRect().x, 64);
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(SpriteAtlas::Load("Atlas/Missing"), nullptr);

    // Templates name atlas sprites by atlas and name.
    auto t = NodeTemplate::Parse(R"({"name": "Doll", "components": [
        {"type": "Image", "sprite": {"atlas": "Atlas/Armor", "name": "1001_body"}}]})", "doll");
    GameObject* doll = t->Instantiate();
    EXPECT_EQ(doll->GetComponent<Image>()->GetSprite(), body);
}

TEST_F(UIAssetTest, FontsCarryTheirFamilySizeStyleAndOutline) {
    Write("Font/CritFont.font.json",
          R"({"family": "Noto Sans CJK SC", "size": 48, "style": "Bold",
              "outline": {"color": "#802000", "width": 3}})");
    Write("Font/Odd.font.json", R"({"family": "X", "size": -2, "style": "Wide"})");
    Write("Font/Bad.font.json", R"({"size": 20})");
    auto crit = Font::Load("Font/CritFont");
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->Family(), "Noto Sans CJK SC");
    EXPECT_EQ(crit->Size(), 48);
    EXPECT_EQ(crit->Style(), FontStyle::Bold);
    EXPECT_TRUE(crit->HasOutline());
    EXPECT_FLOAT_EQ(crit->OutlineWidth(), 3);
    Log::Capture log;
    auto odd = Font::Load("Font/Odd");
    ASSERT_NE(odd, nullptr);
    // A bad size or style falls back to a default and the font still loads; a missing family makes
    // the load fail.
    EXPECT_EQ(odd->Size(), 32);
    EXPECT_EQ(odd->Style(), FontStyle::Normal);
    EXPECT_EQ(Font::Load("Font/Bad"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(UIAssetTest, TheShippedDefaultFontLoads) {
    // Leaves the test directory for the root that was set before SetUp, where the real assets are.
    Paths::SetAssetRoot(_savedRoot);
    auto font = Font::Load("Font/NormalFont");
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->Family().empty());
}

}  // namespace
