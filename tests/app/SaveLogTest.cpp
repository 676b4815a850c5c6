/*
 * Feeds loads and saves to a SaveLog and checks what comes out on its two sides: the lines
 * appended to the file, and the save numbers that TakeCompleted hands over and forgets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/SaveLog.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;

// The folder is kept between runs, so a test must overwrite the file it starts from.
fs::path Folder() {
    const char* tmp = std::getenv("TMPDIR");
    fs::path dir = fs::path(tmp != nullptr ? tmp : "/tmp") / "save-log-test";
    fs::create_directories(dir);
    return dir;
}

TEST(SaveLogTest, LinesGoBelowWhatTheLogHeldAndCompletedSavesAreTakenOnce) {
    const fs::path file = Folder() / "saves.log";
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(file, "save 3 aa\n"));
    {
        SaveLog log(file);
        // A load gets a line but is no completed save, which is why 3 is missing from the list
        // below.
        log.OnLoaded(3, "aa");
        log.OnSaved(4, "bb");
        log.OnSaved(6, "cc");  // 5 was folded into 6
        EXPECT_EQ(log.TakeCompleted(), (std::vector<int64_t>{4, 6}));
        EXPECT_TRUE(log.TakeCompleted().empty());
        // Each line is in the file as soon as it is heard, before the log is closed.
        EXPECT_EQ(platform::FileSystem::ReadFile(file),
                  "save 3 aa\nload 3 aa\nsave 4 bb\nsave 6 cc\n");
    }
}

TEST(SaveLogTest, WithoutAFileItOnlyCountsAndABadFileIsAnError) {
    SaveLog counting(std::nullopt);
    counting.OnLoaded(0, "x");
    counting.OnSaved(1, "y");
    EXPECT_EQ(counting.TakeCompleted(), (std::vector<int64_t>{1}));

    platform::Log::Capture captured;
    // The parent folder is never created, so the file cannot be opened; the save is still counted.
    SaveLog bad(Folder() / "no-such-folder" / "saves.log");
    bad.OnSaved(2, "z");
    EXPECT_TRUE(captured.Contains(platform::LogLevel::Error, "the save log"));
    EXPECT_EQ(bad.TakeCompleted(), (std::vector<int64_t>{2}));
}

}  // namespace
