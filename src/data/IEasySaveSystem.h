// The save service as the rest of the game sees it (Global::EasySave).
//
// Contract:
// - LoadStoreFile loads the save at the title: true means the data is not ready (the load
//   failed and may be retried), false that it is loaded. After a successful load it answers
//   false and reads nothing; a call while a load runs awaits that load.
// - Until a load succeeds (and again after DeleteAll) the save is not loaded: HasKey is false,
//   GetCachedID the empty text, every write is refused with a warning and reads give defaults.
// - Typed values and keyed lists go through Server::ServerSaver (ServerSaver.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveLoadOutcome.h"
#include "data/ServerSaver.h"
#include "platform/tasks/Task.h"

namespace platform {
class StatSet;
}

class IEasySaveSystem {
public:
    virtual ~IEasySaveSystem() = default;

    virtual platform::Task<bool> LoadStoreFile() = 0;
    // True once the save has been loaded at start-up.
    virtual bool IsInit() const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SaveAll(bool withoutStats) = 0;
    virtual void LoadAll() = 0;
    virtual void SaveInventory() = 0;
    virtual void LoadInventory() = 0;
    virtual void SaveStats() = 0;
    // Reads "stats" into the set; false when the stream was refused (the set is unchanged).
    virtual bool LoadStats(platform::StatSet& stats) = 0;
    virtual void SaveDataMgr() = 0;
    virtual void LoadDataMgr() = 0;
    virtual void OnClearBattle() = 0;
    // The player's analytics id kept in the save; the empty text until the save is loaded.
    virtual std::string GetCachedID() = 0;
    virtual void SaveToCloud() = 0;
    virtual platform::Task<> DeleteAll() = 0;
    virtual SaveLoadOutcome LastLoadOutcome() const = 0;

    template <typename T>
    void Save(std::string_view key, const T& value) {
        Server::ServerSaver::GetInst().Save(key, value);
    }
    template <typename T>
    T Load(std::string_view key, T fallback) {
        return Server::ServerSaver::GetInst().Load(key, std::move(fallback));
    }
    template <typename T>
    void SaveInList(std::string_view listKey, std::string_view key, const T& value) {
        Server::ServerSaver::GetInst().SaveInList(listKey, key, value);
    }
    template <typename T>
    T LoadInList(std::string_view listKey, std::string_view key, T fallback) {
        return Server::ServerSaver::GetInst().LoadInList(listKey, key, std::move(fallback));
    }
    template <typename T>
    std::optional<std::vector<T>> LoadList(std::string_view listKey) {
        return Server::ServerSaver::GetInst().LoadList<T>(listKey);
    }
    std::optional<std::vector<std::string>> LoadListKeys(std::string_view listKey) {
        return Server::ServerSaver::GetInst().LoadListKeys(listKey);
    }
};
