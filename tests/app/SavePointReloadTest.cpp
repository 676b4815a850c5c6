// One run of the scripted player, in this process. After every save it completes (the end of
// the prologue, a gene purchase, each fight's start, the settlement, the quit), the file on disk
// read into a fresh cache has the digest the save log was told for the live state at that save.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "SavedRun.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/CoreReset.h"
#include "data/DataReset.h"
#include "data/EasySaveSystem.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/saves/SaveFile.h"

namespace {

namespace fs = std::filesystem;
using namespace SavedRun;

// A seed whose first run is short and still buys a gene and ends in a settlement.
constexpr uint64_t kShortRunSeed = 10;

class SavePointReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetDataForTests();
    }
    void TearDown() override {
        platform::FileSystem::SetFaultHook(nullptr);
        ResetDataForTests();
        ResetCoreForTests();
    }
};

TEST_F(SavePointReloadTest, EverySaveOfARunReloadsIntoAFreshStoreWithTheLiveDigest) {
    const fs::path dir = platform::Paths::DataDir() / "save-points";
    const fs::path saveLog = dir / "saves.log";
    fs::create_directories(dir);

    // Right after each write of the save file is in place, before the next can start: the file
    // read back whole, by its counter.
    std::mutex mutex;
    std::map<int64_t, std::string> reloaded;
    int unreadable = 0;
    platform::FileSystem::SetFaultHook([&](platform::FileStep step, const fs::path& target) {
        if (step != platform::FileStep::SyncFolder || target.filename() != "ss.s3")
            return true;
        std::optional<std::string> bytes = platform::FileSystem::ReadFile(target);
        platform::SaveFileRead read = platform::SaveFile::Read(bytes.value_or(""));
        std::lock_guard lock(mutex);
        if (read.ok)
            reloaded[read.contents.save] =
                GameSystem::EasySaveSystem::DigestOf(read.contents.values, read.contents.save);
        else
            ++unreadable;
        return true;
    });

    CommandLine options;
    options.headless = true;
    options.seed = kShortRunSeed;
    options.dt = 1.0f / 30.0f;
    options.dataDir = dir / "data";
    options.autoplay.enabled = true;
    options.autoplay.runs = 1;
    options.autoplay.saveLog = saveLog;
    ASSERT_EQ(RunGame(options), 0);
    platform::FileSystem::SetFaultHook(nullptr);

    const std::vector<LogLine> lines = ReadLog(saveLog);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().kind, "load");
    std::lock_guard lock(mutex);
    EXPECT_EQ(unreadable, 0);
    for (const LogLine& line : lines) {
        if (line.kind != "save")
            continue;
        auto it = reloaded.find(line.counter);
        ASSERT_NE(it, reloaded.end()) << "save " << line.counter << " never reached the disk";
        EXPECT_EQ(it->second, line.digest) << "save " << line.counter;
    }
    // The run went through every save point: the prologue, a purchase, a fight, its end.
    // A change to the player or the content may take these away from the seed: then pick
    // another seed whose first run is short and still buys a gene.
    EXPECT_GE(CountSaves(lines), 4);
    EXPECT_GE(GeneLevelsInSave(*options.dataDir), 1) << "seed " << kShortRunSeed << " bought no gene";
    EXPECT_GE(RecordsInSave(*options.dataDir), 1) << "seed " << kShortRunSeed << " had no settlement";
}

}  // namespace
