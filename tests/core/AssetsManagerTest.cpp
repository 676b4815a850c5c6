// The built-in atlases and fonts, loaded once by name from a scratch asset root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AssetsManager.h"
#include "core/AtlasType.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "testing/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;

class AssetsManagerTest : public CoreTest {
protected:
    // The folder name holds the process id and the test name, so tests running at the same time do
    // not share files. The scratch files are complete before the asset root is pointed at them.
    void SetUp() override {
        CoreTest::SetUp();
        _savedRoot = platform::Paths::AssetRoot();
        _root = fs::temp_directory_path() /
                ("kelvaro-assets-manager-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_root / "Atlas");
        fs::create_directories(_root / "Font");
        std::string png = "\x89PNG\r\n\x1A\n";
        // The length is given explicitly because the literal contains zero bytes, and without it
        // the string would end at the first one. Only the header chunk follows the signature, with
        // no pixel data.
        png += std::string("\0\0\0\x0DIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0\0\0\0\0", 25);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement.
        std::ofstream(_root / "Atlas/Armor.png", std::ios::binary) << png;
        std::ofstream(_root / "Atlas/Armor.atlas.json")
            << R"({"sprites": [{"name": "1001_body", "rect": [0, 0, 32, 32]}]})";
        std::ofstream(_root / "Font/NormalFont.font.json") << R"({"family": "Noto Sans"})";
        platform::Paths::SetAssetRoot(_root);
    }
    // The base fixture is torn down while the scratch root is still in place. The old root comes
    // back before the folder is deleted, so the global path does not point at a removed folder.
    void TearDown() override {
        CoreTest::TearDown();
        platform::Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_root);
    }

    fs::path _root;
    fs::path _savedRoot;
};

TEST_F(AssetsManagerTest, AtlasesAreLoadedOnceAndAMissingOneLogsOnEveryRequest) {
    Log::Capture log;
    const std::string armor = AtlasTypeName(AtlasType::Armor);
    auto atlas = AssetsManager::GetAtlas(armor);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(AssetsManager::GetAtlas(armor), atlas);
    EXPECT_EQ(AssetsManager::AtlasDic().size(), 1u);
    EXPECT_NE(AssetsManager::GetSprite(armor, "1001_body"), nullptr);
    EXPECT_EQ(AssetsManager::GetSprite(armor, "9999_body"), nullptr);  // silently
    EXPECT_TRUE(log.Lines().empty());

    // SetUp writes no files for this atlas.
    const std::string back = AtlasTypeName(AtlasType::Back);
    EXPECT_EQ(AssetsManager::GetSprite(back, "1001_body"), nullptr);
    EXPECT_EQ(AssetsManager::GetAtlas(back), nullptr);
    // One error from GetSprite, which needs the atlas first, and one from GetAtlas. The failed
    // load is not remembered, so the dictionary still holds only the first atlas.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "图集找不到 图集名称：Back"));
    EXPECT_EQ(AssetsManager::AtlasDic().size(), 1u);
}

TEST_F(AssetsManagerTest, FontsAreCachedAndAMissingOneIsNullSilently) {
    Log::Capture log;
    auto font = AssetsManager::LoadFont("NormalFont");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(AssetsManager::LoadFont("NormalFont"), font);
    // No file exists for this font, and unlike a missing atlas that leaves no log line.
    EXPECT_EQ(AssetsManager::LoadFont("CritFont"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
