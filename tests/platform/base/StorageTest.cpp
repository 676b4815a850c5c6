/*
 * Checks the parts that touch the disk: atomic file writes, the check of a data folder, saved
 * preferences and the loading of resources by path. The tests work in a temporary folder of their
 * own, which the fixture makes before and removes after each of them. The asset root is shared by
 * the whole process, so the fixture saves it and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/PlayerPrefs.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class StorageTest : public PlatformTest {
protected:
    // The base is set up first and torn down last, so the platform is there while this fixture
    // does its own work.
    void SetUp() override {
        PlatformTest::SetUp();
        // The test's name is part of the folder's name, so two tests of this fixture do not see
        // each other's files.
        _dir = fs::temp_directory_path() /
               ("kelvaro-storage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name, whose files would upset
        // the entry counts.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        _savedRoot = Paths::AssetRoot();
    }
    void TearDown() override {
        Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_dir);
        PlatformTest::TearDown();
    }
    void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when Write returns. Binary mode keeps the bytes as given.
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path _dir;
    fs::path _savedRoot;
};

TEST_F(StorageTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
    fs::path file = _dir / "a" / "b" / "save.txt";
    // Neither "a" nor "b" exists yet, so the write has to make the parent folders itself.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "first"));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "second, longer"));
    EXPECT_EQ(FileSystem::ReadFile(file).value(), "second, longer");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        (void)e;
        ++entries;
    }
    // A temporary file left beside the target would make this 2.
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(FileSystem::ReadFile(_dir / "missing").has_value());
    // A folder in the way of the file: the write fails and reports it.
    fs::create_directories(_dir / "blocked");
    EXPECT_FALSE(FileSystem::WriteFileAtomic(_dir / "blocked", "x"));
}

// The data folder is checked before anything starts: each way it can be unusable has its reason,
// and a usable folder is left as it was found (made when missing, no probe file left).
TEST_F(StorageTest, AFolderThatCannotTakeFilesIsNamedWithItsReason) {
    // This file serves two cases: as the folder itself, and as the parent of a folder that then
    // cannot be made.
    Write(_dir / "a-file", "x");
    struct Case {
        fs::path folder;
        std::string reason;
    };
    // A name of 300 characters is longer than common file systems allow, and /proc takes no new
    // folders.
    const Case cases[] = {
        {_dir / "a-file", "it is not a folder"},
        {_dir / "a-file" / "inside", "it cannot be made"},
        {_dir / std::string(300, 'n'), "it cannot be made"},
        {"/proc/kelvaro-data", "it cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string().substr(0, 120));
        const std::string reason = FileSystem::CheckWritableFolder(c.folder);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the reason may go on with more detail.
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    }

    const fs::path fresh = _dir / "new" / "data";
    // An empty reason means that the folder can be used.
    EXPECT_EQ(FileSystem::CheckWritableFolder(fresh), "");
    ASSERT_TRUE(fs::is_directory(fresh));
    EXPECT_TRUE(fs::is_empty(fresh)) << "the probe is removed";

    // A folder that exists but refuses writes (a full disk, a read-only mount), injected.
    FileSystem::SetWriteFaultForTests([&](const fs::path& p) { return p.parent_path() == fresh; });
    EXPECT_EQ(FileSystem::CheckWritableFolder(fresh), "a file cannot be written in it");
    // The fault captures the local `fresh` by reference, so it is taken out before the test ends.
    FileSystem::SetWriteFaultForTests(nullptr);
    EXPECT_TRUE(fs::is_empty(fresh));
}

TEST_F(StorageTest, PreferencesKeepTheirKindAndSurviveAReopen) {
    fs::path file = _dir / "prefs.json";
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageType", 1), 1);
    PlayerPrefs::SetInt("LanguageType", 2);
    PlayerPrefs::SetString("STATIC_VERSION", "7");
    PlayerPrefs::SetFloat("Volume", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("LanguageType", "none"), "none");  // another kind: default
    // The reset empties what is held in memory, so the values read after the next Open can come
    // only from the file.
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("LanguageType"));
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageType"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("STATIC_VERSION"), "7");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    PlayerPrefs::DeleteKey("Volume");
    // There is no save call after the delete, so the deletion must have reached the file by the
    // time it is read again.
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(StorageTest, UnreadablePreferencesAreReportedAndIgnored) {
    fs::path file = _dir / "prefs.json";
    Write(file, "{not json");
    Log::Capture log;
    PlayerPrefs::Open(file);
    // A damaged file counts as an empty one: the warning is the sole sign of it and the program
    // goes on.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unreadable"));
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
}

TEST_F(StorageTest, ResourcePathsMustBePlainRelativeNames) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"TextAsset/JsonConfig/tbskill", true},
        {"Sound/Effect/Attack", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"Prefab/../../x", false},
        {"Prefab/./x", false},
        {"Prefab//x", false},
        {"Prefab\\x", false},
        {"C:/x", false},
    };
    // Single dots, doubled slashes, backslashes and drive letters are refused as well as "..",
    // even where the path would stay inside the root.
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

TEST_F(StorageTest, ResourcesLoadByKindFromTheAssetRoot) {
    Paths::SetAssetRoot(_dir / "assets");
    Write(_dir / "assets" / "TextAsset" / "Config" / "CfgSkill.txt", "1={}");
    Write(_dir / "assets" / "TextAsset" / "JsonConfig" / "tbskill.json", "[]");
    Write(_dir / "assets" / "Prefab" / "UI" / "UIRoot.json", "{}");
    // This file really exists one level above the root, so the refusal of "../outside" below is
    // not just a missing file.
    Write(_dir / "outside.txt", "secret");

    // Paths carry no extension: this text is found as .txt and the next one as .json.
    EXPECT_EQ(Resources::LoadText("TextAsset/Config/CfgSkill").value(), "1={}");
    EXPECT_EQ(Resources::LoadText("TextAsset/JsonConfig/tbskill").value(), "[]");
    EXPECT_TRUE(Resources::Locate("Prefab/UI/UIRoot", ResourceKind::Template).has_value());
    // The kind decides which files count, so a .json that serves as a template is not found as
    // audio.
    EXPECT_FALSE(Resources::Locate("Prefab/UI/UIRoot", ResourceKind::Audio).has_value());
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
    EXPECT_FALSE(Resources::LoadText("TextAsset/Missing").has_value());
}

}  // namespace
