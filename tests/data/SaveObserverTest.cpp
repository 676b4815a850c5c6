#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SaveFixture.h"
#include "data/ISaveObserver.h"

namespace {

// Notes what it hears as "load <counter>" / "save <counter>", each with the digest of the file
// on disk at that moment read into a fresh cache, next to the digest it was told.
class NotingObserver : public ISaveObserver {
public:
    explicit NotingObserver(std::filesystem::path file) : _file(std::move(file)) {}

    void OnLoaded(int64_t counter, const std::string& digest) override {
        Note("load", counter, digest);
    }
    void OnSaved(int64_t counter, const std::string& digest) override {
        Note("save", counter, digest);
    }

    struct Heard {
        std::string what;
        std::string told;
        std::string onDisk;
    };
    std::vector<Heard> Taken() {
        std::lock_guard lock(_mutex);
        return std::exchange(_heard, {});
    }

private:
    void Note(const char* kind, int64_t counter, const std::string& digest) {
        std::string onDisk = "no file";
        if (std::optional<std::string> bytes = platform::FileSystem::ReadFile(_file)) {
            platform::SaveFileRead read = platform::SaveFile::Read(*bytes);
            onDisk = read.ok ? GameSystem::EasySaveSystem::DigestOf(read.contents.values,
                                                                    read.contents.save)
                             : "unreadable";
        }
        std::lock_guard lock(_mutex);
        _heard.push_back({std::string(kind) + " " + std::to_string(counter), digest, onDisk});
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::vector<Heard> _heard;
};

class SaveObserverTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        _observer = std::make_shared<NotingObserver>(_dir / "ss.s3");
        GameSystem::EasySaveSystem::SetObserver(_observer);
    }
    std::vector<std::string> Take() {
        _last = _observer->Taken();
        std::vector<std::string> whats;
        for (const NotingObserver::Heard& h : _last)
            whats.push_back(h.what);
        return whats;
    }
    std::shared_ptr<NotingObserver> _observer;
    std::vector<NotingObserver::Heard> _last;
};

using Whats = std::vector<std::string>;

TEST_F(SaveObserverTest, EachCompletedStoreIsHeardWithTheDigestOfTheFileItLeft) {
    ASSERT_FALSE(Load());
    EXPECT_EQ(Take(), Whats{"load 0"});
    EXPECT_EQ(_last[0].told, GameSystem::EasySaveSystem::DigestOf(platform::SaveCache{}, 0));

    _save->Save<std::string>("marker", "A");
    _save->SaveAll(false);
    _save->WaitForWrites();
    ASSERT_EQ(Take(), Whats{"save 1"});
    EXPECT_EQ(_last[0].told, _last[0].onDisk);
    EXPECT_EQ(_last[0].told, _save->Digest());
    const std::string first = _last[0].told;

    // The first of three stores is held inside its write; the second waits and the third
    // replaces it, so only the first and the third reach the disk and are heard.
    std::mutex gate;
    std::unique_lock hold(gate);
    std::atomic<bool> held{false};
    platform::FileSystem::SetFaultHook([&](platform::FileStep step, const std::filesystem::path&) {
        if (step == platform::FileStep::SyncTemp) {
            held = true;
            std::lock_guard wait(gate);
        }
        return true;
    });
    _save->Save<std::string>("marker", "B");
    _save->SaveAll(false);
    while (!held)
        std::this_thread::yield();
    _save->Save<std::string>("marker", "C");
    _save->SaveAll(false);
    _save->Save<std::string>("marker", "D");
    _save->SaveAll(false);
    hold.unlock();
    _save->WaitForWrites();
    platform::FileSystem::SetFaultHook(nullptr);
    EXPECT_EQ(Take(), (Whats{"save 2", "save 4"}));
    for (const NotingObserver::Heard& h : _last) {
        EXPECT_EQ(h.told, h.onDisk) << h.what;
        EXPECT_NE(h.told, first) << h.what;
    }

    // A write that fails is no completed save.
    platform::FileSystem::SetFaultHook(
        [](platform::FileStep step, const std::filesystem::path&) {
            return step != platform::FileStep::Rename;
        });
    _save->Save<std::string>("marker", "E");
    _save->OnAppPause(true);  // a store without an upload, which would bring it back
    _save->WaitForWrites();
    platform::FileSystem::SetFaultHook(nullptr);
    EXPECT_EQ(Take(), Whats{});

    // The next start loads the last completed save and tells its counter and digest.
    NewSystem();
    ASSERT_FALSE(Load());
    ASSERT_EQ(Take(), Whats{"load 4"});
    EXPECT_EQ(_last[0].told, _last[0].onDisk);
    EXPECT_EQ(Marker(), "D");
}

TEST_F(SaveObserverTest, TheClockMadeIdAndTheSaveTimeLeaveTheDigestAsItWas) {
    ASSERT_FALSE(Load());
    _save->SaveToCloud();
    _save->WaitForWrites();
    const std::string before = _save->Digest();
    // The id is made from the clock at the first start and stored without a save.
    EXPECT_FALSE(_save->GetCachedID().empty());
    EXPECT_EQ(_save->Digest(), before);
    _save->SaveToCloud();  // a new ModifiedAt, and the id, under the next counter
    _save->WaitForWrites();
    ASSERT_EQ(Take(), (Whats{"load 0", "save 1", "save 2"}));
    NewSystem();
    ASSERT_FALSE(Load());
    ASSERT_EQ(Take(), Whats{"load 2"});
    EXPECT_EQ(_last[0].told, GameSystem::EasySaveSystem::DigestOf(platform::SaveCache{}, 2));
}

}  // namespace
