// The packaged files: the build's generated files come before the asset root, and the version
// file the build writes holds a major.minor.patch version.
#include "platform/packages/PackagedFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class PackagedFilesTest : public PlatformTest {
protected:
    // Two folders under the data directory each get a StaticVersion.txt with different text, so
    // the text a read returns tells which root served it. Other.txt exists only among the assets,
    // for the fallback case.
    void SetUp() override {
        PlatformTest::SetUp();
        // The asset root is static state of Paths, so the old value is kept here and put back in
        // TearDown. Otherwise later tests would read from this test's folder.
        _saved = Paths::AssetRoot();
        _dir = Paths::DataDir() / "packaged-test";
        ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "assets" / "StaticVersion.txt", "assets"));
        ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "assets" / "Other.txt", "other"));
        ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "generated" / "StaticVersion.txt", "9.8.7"));
        Paths::SetAssetRoot(_dir / "assets");
        PackagedFiles::Initialize();
    }
    void TearDown() override {
        Paths::SetAssetRoot(_saved);
        PlatformTest::TearDown();
    }
    fs::path _saved, _dir;
};

TEST_F(PackagedFilesTest, GeneratedFilesComeBeforeTheAssetRoot) {
    PackagedFiles::SetGeneratedRoot(_dir / "generated");
    EXPECT_EQ(PackagedFiles::ReadAllBytes("StaticVersion.txt"), "9.8.7");
    EXPECT_EQ(PackagedFiles::ReadAllBytes("Other.txt"), "other");
    // Joined to either root, this path leads to a file that exists, so the empty result means that
    // climbing out with ".." is refused, not that nothing was found.
    EXPECT_EQ(PackagedFiles::ReadAllBytes("../generated/StaticVersion.txt"), std::nullopt);
    // An empty path takes the generated root away, and the same name then falls through to the
    // asset root's copy.
    PackagedFiles::SetGeneratedRoot({});
    EXPECT_EQ(PackagedFiles::ReadAllBytes("StaticVersion.txt"), "assets");
}

TEST_F(PackagedFilesTest, TheBuildPackagesItsVersion) {
    std::optional<std::string> version = PackagedFiles::ReadAllBytes("StaticVersion.txt");
    ASSERT_TRUE(version);
    // The fixture's asset copy holds "assets", which cannot match, so a pass means the text came
    // from the build's own generated file. regex_match covers the whole text, so even a trailing
    // newline would fail.
    EXPECT_TRUE(std::regex_match(*version, std::regex(R"(\d+\.\d+\.\d+)"))) << *version;
}

}  // namespace
