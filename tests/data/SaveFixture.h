// Fixture of the save tests: a save system on the test's data folder, the local store stand-in
// in its own folder with faults to inject, and helpers that run the save's tasks by stepping
// frames (waiting for background jobs between frames, never sleeping).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "DataFixture.h"
#include "data/DataMgr.h"
#include "data/EasySaveSystem.h"
#include "data/ServerSaver.h"
#include "platform/assets/Settings.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/saves/SaveFile.h"
#include "platform/scene/FrameDriver.h"
#include "platform/sdk/LocalStoreService.h"
#include "platform/tasks/BackgroundWork.h"

class SaveTest : public DataTest {
protected:
    using Faults = platform::LocalStoreService::Faults;

    void SetUp() override {
        DataTest::SetUp();
        _dir = platform::Paths::DataDir();
        std::filesystem::create_directories(_dir);
        // What a killed process leaves is all these tests check; flushes only cost time.
        platform::FileSystem::SetFlushToDisk(false);
        platform::Settings::SetOverride("CloudTimeoutSeconds", "0.2");
        platform::Settings::SetOverride("SaveQuitLogSeconds", "0.2");
        _store = std::make_shared<platform::LocalStoreService>(_dir / "cloud", "tester");
        NewSystem();
    }
    void TearDown() override {
        Drain();
        _save.reset();
        _store.reset();
        DataTest::TearDown();
    }

    // A clean start of the game on an empty data folder, without the fixture's full reset (the
    // configuration stays loaded, which makes many loads in one test affordable).
    void Restart() {
        Drain();
        _save.reset();
        _store.reset();
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        Server::DataMgr::ResetForTests();
        Server::ServerSaver::ResetForTests();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _store = std::make_shared<platform::LocalStoreService>(_dir / "cloud", "tester");
        NewSystem();
    }

    // A save system as after a restart: nothing in memory.
    void NewSystem() {
        if (_save)
            Drain();
        _save.reset();
        _save = std::make_unique<GameSystem::EasySaveSystem>();
        _save->StartSystem();
        _save->SetStore(_store);
    }

    template <typename T>
    static T Run(platform::Task<T> task) {
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Get();
    }

    // The writer and the uploads have finished.
    void Drain() {
        for (int i = 0; i < 2000 && _save && _save->IsUploading(); ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
        if (_save)
            _save->WaitForWrites();
    }

    bool Load() { return Run(_save->LoadStoreFile()); }

    // A save file holding "marker" = marker, with that save number and time.
    static std::string FileWith(const std::string& marker, int64_t save,
                                const std::string& savedAt = "2026-01-01T00:00:00.0000000Z") {
        platform::SaveCache cache;
        cache.SetText("marker", marker);
        return platform::SaveFile::Write(cache, save, savedAt);
    }
    void PutLocal(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(_dir / name, bytes));
    }
    std::optional<std::string> ReadLocal(const std::string& name) const {
        return platform::FileSystem::ReadFile(_dir / name);
    }
    void PutCloud(const std::string& bytes) {
        platform::CloudSaveObject object;
        object.name = "Kelvaro";
        object.summary = "KelvaroFullData";
        Run(Upload(_store, object, bytes));
    }
    std::vector<platform::CloudSaveObject> CloudObjects() { return Run(List(_store)); }
    std::string Marker() { return _save->Load<std::string>("marker", "none"); }
    // Files of the data folder whose name starts so.
    int CountFiles(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            n += entry.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }

    std::filesystem::path _dir;
    std::shared_ptr<platform::LocalStoreService> _store;
    std::unique_ptr<GameSystem::EasySaveSystem> _save;

private:
    static platform::Task<bool> Upload(std::shared_ptr<platform::LocalStoreService> store,
                                       platform::CloudSaveObject object, std::string bytes) {
        co_await store->SaveCloudObject(object, bytes);
        co_return true;
    }
    static platform::Task<std::vector<platform::CloudSaveObject>> List(
        std::shared_ptr<platform::LocalStoreService> store) {
        co_return co_await store->ListCloudSaves();
    }
};
