// The package cache on disk: how often storing many files writes the index, what a crash between
// index writes leaves, and the temporary files a killed write leaves behind.
#include "platform/packages/PackageStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Sha256Digest.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class PackageStoreTest : public PlatformTest {
protected:
    fs::path _dir;
    std::chrono::steady_clock::time_point _now{};
    int _indexWrites = 0;

    void SetUp() override {
        PlatformTest::SetUp();
        _dir = fs::temp_directory_path() /
               ("kelvaro-package-store-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "shipped");
        // Counts the index writes as the file layer sees them; no write is made to fail.
        FileSystem::SetWriteFaultForTests([this](const fs::path& p) {
            if (p.filename() == "CacheIndex.json") ++_indexWrites;
            return false;
        });
    }
    void TearDown() override {
        FileSystem::SetWriteFaultForTests(nullptr);
        fs::remove_all(_dir);
        PlatformTest::TearDown();
    }

    std::unique_ptr<PackageStore> OpenStore() {
        auto store = std::make_unique<PackageStore>(_dir / "shipped", _dir / "cache", true,
                                                    VerifyLevel::High);
        store->SetClockForTests([this] { return _now; });
        store->Open(true);
        return store;
    }

    static PackageEntry EntryOf(int i, const std::string& bytes) {
        PackageEntry e;
        e.location = "UI/Card/c" + std::to_string(i);
        e.key = PackageManifest::KeyOf(e.location, true);
        e.type = PackageAssetType::Sprite;
        e.file = "c" + std::to_string(i) + ".png";
        e.size = static_cast<int64_t>(bytes.size());
        e.sha256 = Sha256Hex(bytes);
        return e;
    }
    static std::string BytesOf(int i) { return std::string(600, static_cast<char>('a' + i % 26)) + std::to_string(i); }
};

TEST_F(PackageStoreTest, StoringManyFilesWritesTheIndexOncePerBatchAndAtTheEnd) {
    auto store = OpenStore();
    std::string error;
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(store->Install(EntryOf(i, BytesOf(i)), BytesOf(i), &error)) << error;
    EXPECT_LE(_indexWrites, 4) << "at most one write per 64 files";
    const int beforeFlush = _indexWrites;
    ASSERT_TRUE(store->FlushIndex(&error));
    EXPECT_EQ(_indexWrites, beforeFlush + 1);
    ASSERT_TRUE(store->FlushIndex(&error));
    EXPECT_EQ(_indexWrites, beforeFlush + 1) << "nothing new, nothing written";

    store.reset();
    auto reopened = OpenStore();
    for (int i = 0; i < 200; ++i) {
        auto found = reopened->Read(EntryOf(i, BytesOf(i)).key);
        ASSERT_TRUE(found.has_value()) << i;
        EXPECT_EQ(found->bytes, BytesOf(i));
    }
}

TEST_F(PackageStoreTest, ASlowBatchWritesTheIndexAfterHalfASecond) {
    auto store = OpenStore();
    std::string error;
    ASSERT_TRUE(store->Install(EntryOf(0, BytesOf(0)), BytesOf(0), &error));
    _now += std::chrono::milliseconds(499);
    ASSERT_TRUE(store->Install(EntryOf(1, BytesOf(1)), BytesOf(1), &error));
    EXPECT_EQ(_indexWrites, 0);
    _now += std::chrono::milliseconds(1);
    ASSERT_TRUE(store->Install(EntryOf(2, BytesOf(2)), BytesOf(2), &error));
    EXPECT_EQ(_indexWrites, 1);
}

// A kill between index writes: the files stored since the last one are on disk but not named.
// The next start sees a sound cache: what the index names is read, the rest is swept away, and
// the temporaries of cut writes are gone.
TEST_F(PackageStoreTest, AfterAKillTheUnnamedFilesAndTemporariesAreSwept) {
    {
        auto store = OpenStore();
        std::string error;
        for (int i = 0; i < 70; ++i)
            ASSERT_TRUE(store->Install(EntryOf(i, BytesOf(i)), BytesOf(i), &error));
        EXPECT_EQ(_indexWrites, 1);
        // A kill: the store's end never runs; here the files and the index are left as they
        // are by copying the folder before the store's end writes the last batch.
        fs::copy(_dir / "cache", _dir / "killed", fs::copy_options::recursive);
    }
    fs::remove_all(_dir / "cache");
    fs::rename(_dir / "killed", _dir / "cache");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "cache" / "CacheIndex.json.tmp-999-0", "{"));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "cache" / "Files" / "x.png.tmp-999-1", "p"));

    auto store = OpenStore();
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(store->Read(EntryOf(i, BytesOf(i)).key).has_value()) << i;
    for (int i = 64; i < 70; ++i) {
        EXPECT_FALSE(store->Read(EntryOf(i, BytesOf(i)).key).has_value()) << i;
        EXPECT_FALSE(fs::exists(store->CacheFileOf(EntryOf(i, BytesOf(i))))) << i;
        EXPECT_FALSE(store->HasLocally(EntryOf(i, BytesOf(i)))) << "fetched again by the update";
    }
    EXPECT_FALSE(fs::exists(_dir / "cache" / "CacheIndex.json.tmp-999-0"));
    EXPECT_FALSE(fs::exists(_dir / "cache" / "Files" / "x.png.tmp-999-1"));
    EXPECT_TRUE(fs::exists(_dir / "cache" / "CacheIndex.json"));
}

TEST_F(PackageStoreTest, AFailedIndexWriteIsReportedAndRetriedWithTheNextBatch) {
    auto store = OpenStore();
    std::string error;
    bool failIndex = true;
    FileSystem::SetWriteFaultForTests([&](const fs::path& p) {
        return failIndex && p.filename() == "CacheIndex.json";
    });
    for (int i = 0; i < 63; ++i)
        ASSERT_TRUE(store->Install(EntryOf(i, BytesOf(i)), BytesOf(i), &error));
    EXPECT_FALSE(store->Install(EntryOf(63, BytesOf(63)), BytesOf(63), &error));
    EXPECT_EQ(error, "the cache index could not be written");
    EXPECT_TRUE(store->Read(EntryOf(63, BytesOf(63)).key).has_value()) << "the file is in use";
    failIndex = false;
    ASSERT_TRUE(store->FlushIndex(&error));
    store.reset();
    auto reopened = OpenStore();
    EXPECT_TRUE(reopened->Read(EntryOf(0, BytesOf(0)).key).has_value());
    EXPECT_TRUE(reopened->Read(EntryOf(63, BytesOf(63)).key).has_value());
}

}  // namespace
