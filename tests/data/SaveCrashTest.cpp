#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "SaveFixture.h"
#include "SaveProfile.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"

namespace {

using Outcome = SaveLoadOutcome;

// A child process plays on and saves; the parent kills it at a random moment and checks what
// the disk holds. The child is forked while the parent runs no thread of its own.
class SaveCrashFixture : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The base fixture's system and store would run threads across the fork.
        _save.reset();
        _store.reset();
    }

    // Forks the child, which saves until it is killed. `killAt`: when set, the child kills
    // itself at that step of its `killWrite`-th write.
    pid_t StartChild(int pipeOut, std::optional<platform::FileStep> killAt = std::nullopt,
                     uint64_t killWrite = 0, int generations = 1) {
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        // The child: never back into the test framework.
        if (killAt) {
            auto writes = std::make_shared<uint64_t>(0);
            platform::FileSystem::SetFaultHook(
                [=](platform::FileStep step, const std::filesystem::path& target) {
                    const std::string name = target.filename().string();
                    if (name != "ss.s3" && name != "ss.bak")
                        return true;
                    if (step == platform::FileStep::WriteTemp && name == "ss.s3")
                        ++*writes;
                    if (step == *killAt && *writes == killWrite)
                        ::raise(SIGKILL);
                    return true;
                });
        }
        auto store = std::make_shared<platform::LocalStoreService>(_dir / "cloud", "tester");
        GameSystem::EasySaveSystem save;
        save.StartSystem();
        save.SetStore(store);
        save.Writer().SetOnWritten([pipeOut](uint64_t number, bool ok) {
            if (ok && ::write(pipeOut, &number, sizeof number) != sizeof number)
                ::_exit(3);
        });
        if (Run(save.LoadStoreFile()))
            ::_exit(2);
        SaveProfile::Fill(generations, generations == 1 ? 3 : 54, 1);
        for (int32_t i = 1; i < 3000; ++i) {
            // The save number this store will carry, so the file tells whether it is whole.
            save.Save<int32_t>("counter", i);
            Server::DataMgr::SetValue<int32_t>(Server::PropertyId::Rank, i);
            save.SaveAll(false);
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
        ::_exit(0);
    }

    // Reads every report the child made before it died; the highest write number.
    static uint64_t LastReport(int pipeIn) {
        uint64_t last = 0;
        uint64_t number = 0;
        while (::read(pipeIn, &number, sizeof number) == sizeof number)
            last = std::max(last, number);
        return last;
    }

    // The file on disk is one whole save, at least as new as the last reported one; the cloud's
    // index and blobs read; and the game loads the file itself, not its backup.
    void CheckDisk(uint64_t lastReported) {
        std::optional<std::string> bytes = ReadLocal("ss.s3");
        if (lastReported == 0 && !bytes)
            return;  // killed before the first write landed
        ASSERT_TRUE(bytes);
        platform::SaveFileRead file = platform::SaveFile::Read(*bytes);
        ASSERT_TRUE(file.ok) << file.reason;
        EXPECT_GE(static_cast<uint64_t>(file.contents.save), lastReported);
        EXPECT_EQ(file.contents.values.GetInt("counter", -1), file.contents.save);

        const std::filesystem::path cloud = _dir / "cloud" / "tester";
        if (std::optional<std::string> index =
                platform::FileSystem::ReadFile(cloud / "index.json")) {
            nlohmann::json parsed = nlohmann::json::parse(*index, nullptr, false);
            ASSERT_FALSE(parsed.is_discarded());
            for (const auto& object : parsed["objects"]) {
                std::optional<std::string> blob = platform::FileSystem::ReadFile(
                    cloud / "blobs" / object["blob"].get<std::string>());
                ASSERT_TRUE(blob);
                EXPECT_TRUE(platform::SaveFile::Read(*blob).ok);
            }
        }

        _store = std::make_shared<platform::LocalStoreService>(_dir / "cloud", "tester");
        NewSystem();
        ASSERT_FALSE(Load());
        const Outcome outcome = _save->LastLoadOutcome();
        EXPECT_TRUE(outcome == Outcome::Local || outcome == Outcome::Cloud)
            << static_cast<int>(outcome);
        EXPECT_GE(_save->Load<int32_t>("counter", -1), file.contents.save);
        Drain();
        _save.reset();
        _store.reset();
    }

    void Kills(int seed, int kills, int generations);

    void CleanFolder() {
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
};

class SaveCrashTest : public SaveCrashFixture, public ::testing::WithParamInterface<int> {};
using SaveCrashKillPointTest = SaveCrashFixture;

// `kills` kills of a child saving a profile of that many generations, seeded by the shard.
void SaveCrashFixture::Kills(int seed, int kills, int generations) {
    std::mt19937 random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        CleanFolder();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = StartChild(fds[1], std::nullopt, 0, generations);
        ASSERT_GT(child, 0);
        ::close(fds[1]);
        const uint64_t k = 1 + random() % 12;
        uint64_t number = 0;
        for (uint64_t seen = 0;
             seen < k && ::read(fds[0], &number, sizeof number) == sizeof number;)
            ++seen;
        // A seeded spin, not a sleep: the kill lands anywhere inside the next writes.
        const auto spinUntil =
            std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 3000);
        while (std::chrono::steady_clock::now() < spinUntil) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const uint64_t last = std::max(number, LastReport(fds[0]));
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        CheckDisk(last);
        if (HasFatalFailure())
            return;
    }
}

TEST_P(SaveCrashTest, KilledWriterLeavesOldOrNewSave) {
    Kills(9000 + GetParam(), 25, 1);
}

INSTANTIATE_TEST_SUITE_P(Shards, SaveCrashTest, ::testing::Range(0, 8));

// Label acceptance (registered in CMakeLists.txt, not run by scripts/test): 2,000 kills over 30
// generations, meant for a Release build.
TEST_F(SaveCrashKillPointTest, DISABLED_AcceptanceKills30Generations) {
    for (int shard = 0; shard < 8 && !HasFatalFailure(); ++shard)
        Kills(19000 + shard, 250, 30);
}

TEST_F(SaveCrashKillPointTest, KillsAtEachStepOfTheWriteLeaveTheOldOrTheNewFile) {
    struct Case {
        platform::FileStep killBefore;
        const char* after;
        bool newFile;
    };
    const Case cases[] = {
        {platform::FileStep::LinkBackup, "after the temp fsync", false},
        {platform::FileStep::Rename, "after the link", false},
        {platform::FileStep::SyncFolder, "after the rename, before the folder fsync", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        CleanFolder();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = StartChild(fds[1], c.killBefore, 4);
        ::close(fds[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        const uint64_t last = LastReport(fds[0]);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Three writes landed (their numbers skip where newer bytes replaced waiting ones).
        ASSERT_GE(last, 3u);
        platform::SaveFileRead file = platform::SaveFile::Read(*ReadLocal("ss.s3"));
        ASSERT_TRUE(file.ok);
        if (c.newFile) {
            EXPECT_GT(static_cast<uint64_t>(file.contents.save), last);
        } else {
            EXPECT_EQ(static_cast<uint64_t>(file.contents.save), last);
        }
        CheckDisk(last);
    }
}

}  // namespace
