// The save system, the first system of the start-up's second group: one local save file
// ("ss.s3", its backup "ss.bak") held in memory as a cache, compared at the title with the
// store's cloud copies, stored at fixed moments (full saves, uploads, quit, pause) and uploaded
// after each full save.
//
// Loading (LoadStoreFile): "ss.s3" is tried first, then "ss.bak"; an unreadable file is logged
// and kept aside as "<name>.corrupt-<UTC stamp>" (the newest three of each). Every cloud copy
// is downloaded; a transport failure fails the whole load, a refused or unreadable copy is
// skipped with a warning, and a readable copy with a higher save number (equal: a later save
// time) than the local file replaces it, the old file becoming "ss.bak". A file is checked whole
// (container, player-data snapshot, inventory record) before anything of it is used. With no
// readable local file and a failed cloud listing the load fails and nothing is written; with
// nothing readable after a good listing the player starts a fresh profile.
//
// Storing: the main thread makes the file's bytes, one background writer puts them on disk
// (SaveWriter.h). A full save stores once and uploads those same bytes; one upload runs at a
// time and the newest waiting one wins. Quit waits for the writer, logging beyond the setting
// "SaveQuitLogSeconds" (10).
//
// An observer (ISaveObserver.h), one for the process, hears of the load and of each completed
// store, with the save's counter and digest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseSystem.h"
#include "data/IEasySaveSystem.h"
#include "data/ISaveObserver.h"
#include "platform/saves/SaveCache.h"
#include "platform/saves/SaveWriter.h"
#include "platform/sdk/CloudSaveObject.h"
#include "platform/sdk/StoreService.h"
#include "platform/tasks/CompletionSource.h"

namespace GameSystem {

class EasySaveSystem : public BaseSystem, public IEasySaveSystem {
public:
    static constexpr const char* KeyInventory = "inventory";
    static constexpr const char* KeyStats = "stats";
    static constexpr const char* KeyDataMgr = "datamgr";
    static constexpr const char* KeyCardWorldCapacity = "card_world_capacity";
    static constexpr const char* KeyPlayerPassive = "player_passive_skill";
    static constexpr const char* KeyModifiedAt = "ModifiedAt";
    static constexpr const char* KeyUserID = "UserID";
    // What the player is told when no file could be read and a new game starts.
    static constexpr const char* CorruptSaveMessage =
        "存档已损坏，无法读取，已开始新的游戏。原存档已另行保留。";

    EasySaveSystem();
    ~EasySaveSystem() override;

    void OnAppQuit() override;
    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
    void StopSystem() override;
    void OnAppPause(bool isPause) override;

    platform::Task<bool> LoadStoreFile() override;
    bool IsInit() const override { return _init; }
    bool HasKey(std::string_view key) const override;
    void SaveAll(bool withoutStats) override;
    void LoadAll() override;
    void SaveInventory() override;
    void LoadInventory() override;
    void SaveStats() override;
    bool LoadStats(platform::StatSet& stats) override;
    void SaveDataMgr() override;
    void LoadDataMgr() override;
    void OnClearBattle() override;
    std::string GetCachedID() override;
    void SaveToCloud() override;
    platform::Task<> DeleteAll() override;
    SaveLoadOutcome LastLoadOutcome() const override { return _outcome; }

    // The files the last load kept aside as unreadable (names in the data folder).
    const std::vector<std::string>& KeptUnreadableFiles() const { return _kept; }
    // The remembered cloud save object, if any.
    std::optional<platform::CloudSaveObject> CloudObject() const;

    // Tests and the crash check: the store used (default: StoreService::Default()) and the
    // writer, to wait for its writes.
    void SetStore(std::shared_ptr<platform::StoreService> store) { _store = std::move(store); }
    platform::SaveWriter& Writer();
    // Blocks until the writer has nothing left.
    void WaitForWrites();
    // True while an upload runs or waits.
    bool IsUploading() const;

    // The observer of every save system (none: nobody listens, and no digest is made). Shared,
    // since the writer's thread may still be telling the one replaced.
    static void SetObserver(std::shared_ptr<ISaveObserver> observer);
    // The digest of what a save holds (platform/saves/SaveDigest.h), the player's analytics id
    // left out: it is made from the clock at the first start.
    static std::string DigestOf(const platform::SaveCache& values, int64_t counter);
    // The digest of the save as it stands in memory, under its last counter.
    std::string Digest() const { return DigestOf(_cache, _saveNumber); }
    int64_t SaveCounter() const { return _saveNumber; }

    // Seconds between automatic saves; nothing reads it.
    float AutoSaveInterval;
    // The local save file: the data folder's "ss.s3".
    std::string ESFilePath;

    struct Uploads;

private:
    struct Checked;

    platform::Task<bool> RunLoad();
    std::optional<Checked> ReadLocal(const std::string& name);
    void KeepAside(const std::string& name, const std::string& reason);
    platform::StoreService& Store();
    // The cache, when writes are allowed (the save is loaded); null with a warning otherwise.
    platform::SaveCache* Writable(const char* what);
    std::string StoreFile();
    void Upload(std::string bytes, int64_t modifiedAt);

    bool _init = false;
    platform::SaveCache _cache;
    int64_t _saveNumber = 0;
    SaveLoadOutcome _outcome = SaveLoadOutcome::NotLoaded;
    std::vector<std::string> _kept;
    std::unique_ptr<platform::SaveWriter> _writer;
    std::shared_ptr<platform::StoreService> _store;
    std::shared_ptr<Uploads> _uploads;
    std::optional<platform::CompletionSource<bool>> _loadRunning;
};

}  // namespace GameSystem
