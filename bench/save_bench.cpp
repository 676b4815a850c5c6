// How long the save costs the game over a player of 30 generations (each hero with 4 skills,
// 20 blessings and 16 genes), 54 bag items, the inventory and the stats stream:
// - BM_SaveAll30Generations: from the SaveAll call until its bytes are handed to the writer
//   (the writer and the upload are drained outside the timing); the main thread's whole part.
// - BM_SaveDurableWrite30Generations: the writer's part, the backup-keeping durable write.
// - BM_LoadStoreFile30Generations: reading the file, checking it whole and filling a fresh store
//   (no cloud copies).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CoreReset.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/EasySaveSystem.h"
#include "data/SaveProfile.h"  // tests/data
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/sdk/StoreService.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/CompletionSource.h"

namespace {

// A store without cloud copies that answers at once, so a load measures the disk and the
// store alone.
class NoCloud : public platform::StoreService {
public:
    platform::Operation<std::vector<platform::CloudSaveObject>> ListCloudSaves() override {
        platform::CompletionSource<std::vector<platform::CloudSaveObject>> done;
        done.SetResult();
        return done.GetOperation();
    }
    platform::Operation<platform::CloudSaveObject> SaveCloudObject(platform::CloudSaveObject object,
                                                                   std::string) override {
        platform::CompletionSource<platform::CloudSaveObject> done;
        object.objectId = "bench";
        done.SetResult(object);
        return done.GetOperation();
    }
    platform::Operation<void> DeleteCloudObject(platform::CloudSaveObject) override {
        platform::CompletionSource<void> done;
        done.SetResult();
        return done.GetOperation();
    }
};

template <typename T>
T Finish(platform::Task<T> task) {
    while (!task.IsCompleted()) {
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(10));
        platform::FrameDriver::Step(1.0f / 60.0f);
    }
    return task.Get();
}

// A loaded save system holding the profile, on a data folder of its own.
std::unique_ptr<GameSystem::EasySaveSystem> LoadedProfile() {
    ResetCoreForTests();
    ResetDataForTests();
    std::filesystem::create_directories(platform::Paths::DataDir());
    auto save = std::make_unique<GameSystem::EasySaveSystem>();
    save->StartSystem();
    save->SetStore(std::make_shared<NoCloud>());
    Finish(save->LoadStoreFile());
    SaveProfile::Fill(30, 54, 7);
    save->Save<std::vector<uint8_t>>(GameSystem::EasySaveSystem::KeyStats,
                                     SaveProfile::StatsBytes(7));
    return save;
}

void Drain(GameSystem::EasySaveSystem& save) {
    save.WaitForWrites();
    while (save.IsUploading())
        platform::FrameDriver::Step(1.0f / 60.0f);
}

void BM_SaveAll30Generations(benchmark::State& state) {
    auto save = LoadedProfile();
    for (auto _ : state) {
        save->SaveAll(false);
        state.PauseTiming();
        Drain(*save);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(platform::Paths::DataDir() / "ss.s3"));
}
BENCHMARK(BM_SaveAll30Generations)->Unit(benchmark::kMillisecond);

void BM_SaveDurableWrite30Generations(benchmark::State& state) {
    auto save = LoadedProfile();
    save->SaveAll(false);
    Drain(*save);
    const std::filesystem::path file = platform::Paths::DataDir() / "ss.s3";
    const std::string bytes = *platform::FileSystem::ReadFile(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FileSystem::WriteFileAtomicKeepingBackup(
            file, platform::Paths::DataDir() / "ss.bak", bytes));
    }
}
BENCHMARK(BM_SaveDurableWrite30Generations)->Unit(benchmark::kMillisecond);

void BM_LoadStoreFile30Generations(benchmark::State& state) {
    auto save = LoadedProfile();
    save->SaveAll(false);
    Drain(*save);
    save.reset();
    for (auto _ : state) {
        state.PauseTiming();
        ResetDataForTests();
        platform::InventoryRegistry::ResetForTests();
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Parse(SaveProfile::kDatabase, "bench"));
        auto fresh = std::make_unique<GameSystem::EasySaveSystem>();
        fresh->StartSystem();
        fresh->SetStore(std::make_shared<NoCloud>());
        state.ResumeTiming();
        const bool notLoaded = Finish(fresh->LoadStoreFile());
        state.PauseTiming();
        if (notLoaded || !Server::DataMgr::IsFindItem<Server::Genealogy>(30))
            state.SkipWithError("the profile did not load");
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadStoreFile30Generations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
