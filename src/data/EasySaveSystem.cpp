/*
 * Keeps the save as keyed values in one cache and moves it between that cache, a local file with a
 * backup, and a cloud object. Loading picks the newest readable copy, fills the cache, lets the
 * inventory and the player-data store read from it, and only then raises _init; until then saves
 * are refused. Saving runs the other way: the parts write their keys into the cache, StoreFile
 * turns it into bytes under the next save number, and SaveAll and SaveToCloud also hand those
 * bytes to the upload loop. The observer sits behind a mutex because the writer's completion
 * callback reads it too.
 */
#include "data/EasySaveSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/Clock.h"
#include "data/DataMgr.h"
#include "data/IHeroStatsSource.h"
#include "data/ServerSaver.h"
#include "platform/assets/Settings.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/InventorySaveData.h"
#include "platform/saves/SaveDigest.h"
#include "platform/saves/SaveFile.h"
#include "platform/sdk/CloudGet.h"
#include "platform/stats/StatSet.h"
#include "platform/tasks/NextFrame.h"

namespace GameSystem {

namespace fs = std::filesystem;
using platform::Log;

namespace {

constexpr const char* kFileName = "ss.s3";
constexpr const char* kBackupName = "ss.bak";
// Counted per file name, so set-aside copies of the save and of the backup do not push each other
// out.
constexpr size_t kKeptPerFile = 3;

std::string UtcStampText() {
    return platform::SaveCache::DateTimeText(Clock::UtcNow().Ticks()) + "Z";
}

// Uses the fallback when the text does not start with a number or the number is not above 0.
// strtod stops at the first character that does not fit, so "12s" gives 12, while "", "abc" and
// "-3" give the fallback.
double SettingSeconds(const char* key, double fallback) {
    const std::string text = platform::Settings::GetString(key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && value > 0 ? value : fallback;
}

std::mutex gObserverMutex;
std::shared_ptr<ISaveObserver> gObserver;

// Hands out a copy, so the observer is called without the lock held and stays alive until the call
// returns, even if SetObserver replaces it meanwhile.
std::shared_ptr<ISaveObserver> CurrentObserver() {
    std::lock_guard lock(gObserverMutex);
    return gObserver;
}

// Whether copy a is a later state of the save than copy b.
bool IsNewer(const platform::SaveFileContents& a, const platform::SaveFileContents& b) {
    // The save number decides first, whatever the clocks said: save 12 beats save 11 even with an
    // earlier time. The time only breaks a tie, and equal copies count as not newer.
    if (a.save != b.save)
        return a.save > b.save;
    return a.savedAtUtc > b.savedAtUtc;
}

}  // namespace

// Held by shared pointer by both the system and a running UploadLoop, so the loop can finish after
// the system is gone.
struct EasySaveSystem::Uploads {
    // At most one save waits here; a newer one overwrites it, so only the latest state is sent.
    std::optional<std::string> pending;
    int64_t pendingModifiedAt = 0;
    bool running = false;
    // Changes when the save is deleted, so an upload that started before does not bring the
    // deleted object back.
    uint64_t generation = 0;
    // The object last listed by a load or returned by an upload. When set, the next upload is sent
    // with it; otherwise a new one is described.
    std::optional<platform::CloudSaveObject> object;
};

// A copy that passed CheckWhole, with its raw bytes kept so a cloud copy can go to disk exactly as
// downloaded.
struct EasySaveSystem::Checked {
    platform::SaveFileContents contents;
    std::string bytes;
};

namespace {

// The whole file, checked before any of it is used; the reason when it is unreadable.
std::optional<platform::SaveFileContents> CheckWhole(std::string_view bytes, std::string& reason) {
    // Checks run from the outside in: the file format, then the player data, then the inventory.
    // The first failure sets reason and ends the check.
    platform::SaveFileRead read = platform::SaveFile::Read(bytes);
    if (!read.ok) {
        reason = read.reason;
        return std::nullopt;
    }
    const platform::SaveCache& values = read.contents.values;
    const platform::SaveValue* dataMgr = values.Values().Find(EasySaveSystem::KeyDataMgr);
    // A missing player-data key is accepted; loading then passes an empty text, which gives the
    // start-up defaults.
    if (dataMgr != nullptr && dataMgr->kind == platform::SaveKind::Text) {
        // A value of the wrong form is its reader's to report; only a real snapshot is checked.
        nlohmann::json text = nlohmann::json::parse(dataMgr->json, nullptr, false);
        // The snapshot is JSON inside a JSON string: the parse above unwraps the string and the
        // one below reads its content. Parsing with exceptions off gives a discarded value on bad
        // input, which is not a string and so skips this block.
        if (text.is_string() && !text.get_ref<const std::string&>().empty()) {
            const std::string& snapshot = text.get_ref<const std::string&>();
            // Counted on the text, before the parser builds anything from it. A depth equal to
            // kMaxDepth passes; one more level is refused.
            if (platform::SaveFile::NestingDepth(snapshot, platform::SaveFile::kMaxDepth) >
                platform::SaveFile::kMaxDepth) {
                reason = "its player data is nested too deep";
                return std::nullopt;
            }
            nlohmann::json parsed = nlohmann::json::parse(snapshot, nullptr, false);
            // The same condition makes DeserializeFromJson throw. Finding it here, while copies
            // are still being chosen, leaves room to fall back on another one.
            if (parsed.is_discarded() || !parsed.is_array()) {
                reason = "its player data is not a list";
                return std::nullopt;
            }
        }
    }
    if (values.KindOf(EasySaveSystem::KeyInventory) == platform::SaveKind::Record) {
        std::optional<std::string> record = values.GetRecord(EasySaveSystem::KeyInventory);
        if (!record || !platform::InventorySaveData::Check(*record)) {
            reason = "its inventory record is broken";
            return std::nullopt;
        }
    }
    return std::move(read.contents);
}

// Sends pending bytes until none are left. Upload starts it only while running is false, so
// uploads do not overlap. The pointers are taken by value and live in the coroutine frame across
// the await.
platform::Task<> UploadLoop(std::shared_ptr<EasySaveSystem::Uploads> uploads,
                            std::shared_ptr<platform::StoreService> store) {
    uploads->running = true;
    while (uploads->pending) {
        // The bytes and their time are taken out and pending is reset before the await, so a save
        // that arrives during the request counts as new work for the next turn.
        std::string bytes = std::move(*uploads->pending);
        const int64_t modifiedAt = uploads->pendingModifiedAt;
        uploads->pending.reset();
        const uint64_t generation = uploads->generation;
        platform::CloudSaveObject object;
        if (uploads->object) {
            object = *uploads->object;
        } else {
            object.name = "Kelvaro";
            object.summary = "KelvaroFullData";
        }
        object.modifiedAt = modifiedAt;
        try {
            platform::CloudSaveObject saved =
                co_await store->SaveCloudObject(object, std::move(bytes));
            if (generation == uploads->generation)
                uploads->object = std::move(saved);
        } catch (const std::exception& e) {
            // The next full save uploads again.
            Log::Warning(std::string("cloud save: the upload failed: ") + e.what());
        }
    }
    // No await lies between the last look at pending and this line, so code on the same thread
    // cannot add bytes that the loop misses.
    uploads->running = false;
}

}  // namespace

void EasySaveSystem::SetObserver(std::shared_ptr<ISaveObserver> observer) {
    std::lock_guard lock(gObserverMutex);
    gObserver = std::move(observer);
}

std::string EasySaveSystem::DigestOf(const platform::SaveCache& values, int64_t counter) {
    return platform::SaveDigest::Of(values, counter, {KeyUserID});
}

EasySaveSystem::EasySaveSystem() : AutoSaveInterval(30.0f), _uploads(std::make_shared<Uploads>()) {}

// ServerSaver holds a plain pointer to _cache. It is cleared only while it still points here, so
// destroying this system does not detach another one's cache.
EasySaveSystem::~EasySaveSystem() {
    if (Server::ServerSaver::GetInst().SaveSettings() == &_cache)
        Server::ServerSaver::GetInst().SetSaveSettings(nullptr);
}

// Reads nothing; it sets the path and marks the save as not loaded, so the next LoadStoreFile does
// a real load.
void EasySaveSystem::StartSystem() {
    _init = false;
    IsSystemRunning = true;
    ESFilePath = (platform::Paths::DataDir() / kFileName).string();
}

platform::Task<> EasySaveSystem::StartSystemAsync() {
    return BaseSystem::StartSystemAsync();
}

void EasySaveSystem::StopSystem() {
    IsSystemRunning = false;
}

// Made on first use and remade when ESFilePath changes. The backup sits in the save's own folder,
// and an empty path gets the default, so this also works before StartSystem.
platform::SaveWriter& EasySaveSystem::Writer() {
    if (ESFilePath.empty())
        ESFilePath = (platform::Paths::DataDir() / kFileName).string();
    const fs::path file = ESFilePath;
    if (_writer == nullptr || _writer->File() != file)
        _writer = std::make_unique<platform::SaveWriter>(file, file.parent_path() / kBackupName);
    return *_writer;
}

void EasySaveSystem::WaitForWrites() {
    if (_writer != nullptr)
        _writer->WaitForWrites();
}

bool EasySaveSystem::IsUploading() const {
    return _uploads->running || _uploads->pending;
}

std::optional<platform::CloudSaveObject> EasySaveSystem::CloudObject() const {
    return _uploads->object;
}

platform::StoreService& EasySaveSystem::Store() {
    if (_store == nullptr)
        _store = platform::StoreService::Default();
    return *_store;
}

// Without a finished load nothing is stored, so an unfilled cache cannot replace the save on disk.
// The cache is written as it stands; the inventory, stats and player data are not gathered here.
void EasySaveSystem::OnAppQuit() {
    if (!_init)
        return;
    StoreFile();
    // The limit decides only when the warning is logged: the first wait gives up after it, 10 s or
    // 10000 ms by default, and the second has no limit.
    const double limit = SettingSeconds("SaveQuitLogSeconds", 10.0);
    if (!Writer().WaitForWrites(std::chrono::milliseconds(static_cast<int64_t>(limit * 1000)))) {
        Log::Warning("save: the save file is still being written after " + std::to_string(limit) +
                     " s; quitting waits for it");
        Writer().WaitForWrites();
    }
}

// Only submits the write; unlike quitting, a pause does not wait for it to land.
void EasySaveSystem::OnAppPause(bool isPause) {
    if (isPause && _init)
        StoreFile();
}

bool EasySaveSystem::HasKey(std::string_view key) const {
    return _init && _cache.HasKey(key);
}

// The gate for the save methods: null, with a warning, while the save is not loaded. Without it, a
// save during loading could write half-filled stores over the player's progress.
platform::SaveCache* EasySaveSystem::Writable(const char* what) {
    if (_init)
        return &_cache;
    Log::Warning(std::string("save: ") + what + " is refused: the save is not loaded");
    return nullptr;
}

// The number rises before the write, so a store always outranks the copy it came from: after
// loading save 41 the first store is 42. The returned bytes are the ones submitted, so an upload
// matches the file.
std::string EasySaveSystem::StoreFile() {
    std::string bytes = platform::SaveFile::Write(_cache, ++_saveNumber, UtcStampText());
    if (CurrentObserver() == nullptr) {
        Writer().Submit(bytes);
        return bytes;
    }
    // The digest is made now, on the main thread, from the values these bytes hold.
    Writer().Submit(bytes, [counter = _saveNumber, digest = Digest()](bool ok) {
        // Looked up again once the write is done, as the observer may have changed since. A failed
        // write reports nothing.
        std::shared_ptr<ISaveObserver> observer = CurrentObserver();
        if (ok && observer != nullptr)
            observer->OnSaved(counter, digest);
    });
    return bytes;
}

void EasySaveSystem::Upload(std::string bytes, int64_t modifiedAt) {
    _uploads->pending = std::move(bytes);
    _uploads->pendingModifiedAt = modifiedAt;
    // Called for its side effect: it fills _store, which is passed to the loop below and could
    // otherwise still be null.
    Store();
    if (!_uploads->running)
        UploadLoop(_uploads, _store).Forget();
}

void EasySaveSystem::SaveAll(bool withoutStats) {
    platform::SaveCache* cache = Writable("a full save");
    if (cache == nullptr)
        return;
    Log::Info("Save All!");
    // Set before the store, so one store holds everything (the upload's time included).
    const int64_t modifiedAt = Clock::LocalNow().Ticks();
    cache->SetDateTime(KeyModifiedAt, modifiedAt);
    SaveInventory();
    // With the stats left out, the bytes already under KeyStats stay in the cache and are stored
    // again.
    if (!withoutStats)
        SaveStats();
    SaveDataMgr();
    Upload(StoreFile(), modifiedAt);
}

// Stores and uploads the cache as it stands; unlike SaveAll, it does not gather the inventory,
// stats or player data first.
void EasySaveSystem::SaveToCloud() {
    platform::SaveCache* cache = Writable("an upload");
    if (cache == nullptr)
        return;
    const int64_t modifiedAt = Clock::LocalNow().Ticks();
    cache->SetDateTime(KeyModifiedAt, modifiedAt);
    Upload(StoreFile(), modifiedAt);
}

// Runs inside RunLoad while _init is still false. The stats are not part of it, because LoadStats
// needs a StatSet to fill.
void EasySaveSystem::LoadAll() {
    LoadInventory();
    LoadDataMgr();
}

void EasySaveSystem::SaveInventory() {
    if (platform::SaveCache* cache = Writable("the inventory")) {
        cache->SetRecord(KeyInventory, platform::InventoryRegistry::SaveData());
    }
}

// Without a record the registry is not called and keeps its present state.
void EasySaveSystem::LoadInventory() {
    std::optional<std::string> record = _cache.GetRecord(KeyInventory);
    if (record)
        platform::InventoryRegistry::LoadSaveData(*record);
}

// Needs a loaded save, a stats source and a battlefield; when one is absent, the stats already in
// the cache stay.
void EasySaveSystem::SaveStats() {
    platform::SaveCache* cache = Writable("the stats");
    IHeroStatsSource* source = IHeroStatsSource::Current();
    if (cache == nullptr || source == nullptr || !source->HasBattlefield())
        return;
    // Without a hero of ours there is nothing to save; an empty stream would later replace the
    // hero's stats with nothing.
    platform::StatSet* stats = source->KelvaroHeroStats();
    if (stats == nullptr)
        return;
    cache->SetBytes(KeyStats, source->SaveHeroStats(*stats));
}

// Before the save is loaded, the stat set still gets a Load call, with no bytes, and its answer is
// returned.
bool EasySaveSystem::LoadStats(platform::StatSet& stats) {
    const std::vector<uint8_t> bytes = _init ? _cache.GetBytes(KeyStats) : std::vector<uint8_t>{};
    Log::Info("Load Stats!");
    const bool loaded = stats.Load(bytes);
    Log::Info("Effect Count:" + std::to_string(stats.EffectCount()));
    return loaded;
}

void EasySaveSystem::SaveDataMgr() {
    platform::SaveCache* cache = Writable("the player data");
    if (cache == nullptr)
        return;
    std::optional<std::string> snapshot = Server::DataMgr::SerializeToJson();
    // An empty store gives no snapshot, and the key then keeps its former text.
    if (snapshot)
        cache->SetText(KeyDataMgr, *snapshot);
}

void EasySaveSystem::LoadDataMgr() {
    Server::DataMgr::DeserializeFromJson(_cache.GetText(KeyDataMgr, ""));
}

// Changes the cache only; the file on disk follows with the next store.
void EasySaveSystem::OnClearBattle() {
    if (Writable("clearing the battle keys") == nullptr)
        return;
    _cache.Delete(KeyStats);
    _cache.Delete(KeyCardWorldCapacity);
    _cache.Delete(KeyPlayerPassive);
}

// Empty until the save is loaded. After that the id is made once from the UTC time and found under
// KeyUserID on later calls; a new one reaches the disk with the next store.
std::string EasySaveSystem::GetCachedID() {
    if (!_init)
        return {};
    if (_cache.KindOf(KeyUserID) == platform::SaveKind::Text)
        return _cache.GetText(KeyUserID, "");
    std::string id = "u_Linux" + Clock::UtcNow().ToString("yyyy/M/d H:mm:ss");
    _cache.SetText(KeyUserID, id);
    return id;
}

// Renames an unreadable file so that the next write cannot replace it. The new name is the old one
// plus ".corrupt-" and a UTC stamp; a second copy within the same second gets "-2", then "-3" and
// so on.
void EasySaveSystem::KeepAside(const std::string& name, const std::string& reason) {
    const fs::path dir = fs::path(ESFilePath).parent_path();
    const std::string prefix = name + ".corrupt-";
    std::string kept = prefix + Clock::UtcNow().ToString("yyyyMMddTHHmmss") + "Z";
    std::error_code ec;
    for (int n = 2; fs::exists(dir / kept, ec); ++n)
        kept = prefix + Clock::UtcNow().ToString("yyyyMMddTHHmmss") + "Z-" + std::to_string(n);
    fs::rename(dir / name, dir / kept, ec);
    // On failure the file stays where it is and is not added to _kept, so the "Kept" line of a new
    // game does not name it.
    if (ec) {
        Log::Error("save file: " + name + " is unreadable (" + reason +
                   ") and could not be kept aside: " + ec.message());
        return;
    }
    Log::Error("save file: " + name + " is unreadable (" + reason + "); kept as " + kept);
    _kept.push_back(kept);
    // The newest three stay; the stamps sort by time.
    std::vector<std::string> all;
    // The error_code forms end the scan on a failure instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.rfind(prefix, 0) == 0)
            all.push_back(file);
    }
    std::sort(all.begin(), all.end());
    // With five copies, i = 0 and 1 pass the test (0 + 3 < 5, 1 + 3 < 5), so the two oldest go.
    // Written as a sum because size() - 3 would wrap around with fewer than three.
    for (size_t i = 0; i + kKeptPerFile < all.size(); ++i)
        fs::remove(dir / all[i], ec);
}

// An absent file gives nothing, quietly; one that is there but unreadable is first set aside and
// noted in _kept, which is how RunLoad later tells a lost save from a first start.
std::optional<EasySaveSystem::Checked> EasySaveSystem::ReadLocal(const std::string& name) {
    const fs::path path = fs::path(ESFilePath).parent_path() / name;
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    std::optional<std::string> bytes = platform::FileSystem::ReadFile(path);
    // Stands when ReadFile returns nothing; a failed CheckWhole replaces it with its own reason.
    std::string reason = "it cannot be read from the disk";
    std::optional<platform::SaveFileContents> contents;
    if (bytes)
        contents = CheckWhole(*bytes, reason);
    if (!contents) {
        KeepAside(name, reason);
        return std::nullopt;
    }
    return Checked{std::move(*contents), std::move(*bytes)};
}

// The result is true when the save is NOT loaded, and false once it is, also when it was loaded
// before the call.
platform::Task<bool> EasySaveSystem::LoadStoreFile() {
    if (_init)
        co_return false;
    // A caller that arrives during a load waits for that one and gets the same answer instead of
    // starting a second.
    if (_loadRunning) {
        platform::Operation<bool> running = _loadRunning->GetOperation();
        co_return co_await running;
    }
    _loadRunning.emplace();
    bool notLoaded = true;
    try {
        notLoaded = co_await RunLoad();
    } catch (const std::exception& e) {
        Log::Error(std::string("save: the load failed: ") + e.what());
        _outcome = SaveLoadOutcome::Failed;
    }
    // Moved out and reset before SetResult, so a waiter that resumes already sees that no load is
    // running.
    platform::CompletionSource<bool> done = std::move(*_loadRunning);
    _loadRunning.reset();
    done.SetResult(notLoaded);
    co_return notLoaded;
}

platform::Task<bool> EasySaveSystem::RunLoad() {
    // Writes still queued must land first, or the load would read an older file, and the clean-up
    // of temporary files could hit one still in use.
    Writer().WaitForWrites();
    const fs::path file = Writer().File();
    platform::FileSystem::RemoveStrayTemps(file);
    platform::FileSystem::RemoveStrayTemps(Writer().Backup());
    _kept.clear();

    SaveLoadOutcome source = SaveLoadOutcome::Local;
    std::optional<Checked> local = ReadLocal(kFileName);
    if (!local) {
        // The backup is read only when the main file is absent or unreadable. The source set here
        // counts only if local ends up holding a copy.
        local = ReadLocal(kBackupName);
        source = SaveLoadOutcome::Backup;
    }

    std::vector<platform::CloudSaveObject> objects;
    try {
        objects = co_await Store().ListCloudSaves();
    } catch (const std::exception& e) {
        Log::Info(std::string("cloud save: the list failed: ") + e.what());
        if (!local) {
            // Without a file of our own a fresh profile would later hide the cloud's progress.
            _outcome = SaveLoadOutcome::Failed;
            co_return true;
        }
        objects.clear();
    }

    std::optional<Checked> best;
    std::vector<std::string> unreadableCopies;
    bool transportFailed = false;
    for (const platform::CloudSaveObject& object : objects) {
        _uploads->object = object;
        if (object.gameFileUrl.empty())
            continue;
        platform::CloudDownload download = co_await platform::CloudGet::Get(object.gameFileUrl);
        // Failed means the copy may be fine but did not arrive, which ends the load below. Refused
        // is handled like an unreadable copy: skipped, and named if a new game starts.
        if (download.result == platform::CloudDownload::Result::Failed) {
            Log::Warning("cloud save: " + object.objectId +
                         " could not be downloaded: " + download.error);
            transportFailed = true;
            continue;
        }
        if (download.result == platform::CloudDownload::Result::Refused) {
            Log::Warning("cloud save: " + object.objectId + " is skipped: " + download.error);
            unreadableCopies.push_back("cloud " + object.objectId);
            continue;
        }
        std::string reason;
        std::optional<platform::SaveFileContents> contents = CheckWhole(download.body, reason);
        if (!contents) {
            Log::Warning("cloud save: " + object.objectId + " is skipped: it is unreadable (" +
                         reason + ")");
            unreadableCopies.push_back("cloud " + object.objectId);
            continue;
        }
        if (!best || IsNewer(*contents, best->contents))
            best = Checked{std::move(*contents), std::move(download.body)};
    }
    // One missed download fails the load even with a readable local copy: the missed one might be
    // the newest, and later stores could outrank it.
    if (transportFailed) {
        _outcome = SaveLoadOutcome::Failed;
        co_return true;
    }

    // The cloud copy wins only when strictly newer, so on a tie the local file stays and nothing
    // is rewritten.
    if (best && (!local || IsNewer(best->contents, local->contents))) {
        // The same crash-safe write as every store: the replaced file becomes the backup.
        Writer().Submit(best->bytes);
        Writer().WaitForWrites();
        local = std::move(best);
        source = SaveLoadOutcome::Cloud;
    }

    if (local) {
        _cache = std::move(local->contents.values);
        _saveNumber = local->contents.save;
        _outcome = source;
    } else {
        _cache.Clear();
        _saveNumber = 0;
        // Joins the local files set aside with the cloud copies skipped. An empty list means there
        // was nothing to lose, which is reported as a different outcome.
        std::vector<std::string> lost = _kept;
        lost.insert(lost.end(), unreadableCopies.begin(), unreadableCopies.end());
        if (lost.empty()) {
            _outcome = SaveLoadOutcome::Fresh;
        } else {
            std::string names;
            for (const std::string& name : lost)
                names += (names.empty() ? "" : ", ") + name;
            Log::Error("save: no save could be read; a new game starts. Kept: " + names);
            _outcome = SaveLoadOutcome::FreshAfterUnreadable;
        }
    }
    // What was loaded, before anything of the game can touch it.
    std::shared_ptr<ISaveObserver> observer = CurrentObserver();
    const std::string loadedDigest = observer != nullptr ? Digest() : std::string();
    Server::ServerSaver::GetInst().SetSaveSettings(&_cache);
    // The flag comes last: while the store fills, nothing may be written back.
    LoadAll();
    _init = true;
    if (observer != nullptr)
        observer->OnLoaded(_saveNumber, loadedDigest);
    co_return false;
}

// Clearing _init first keeps quitting, pausing and the guarded saves from storing anything during
// the awaits below. Queued bytes go next, then the cloud object, and the local files last.
platform::Task<> EasySaveSystem::DeleteAll() {
    _init = false;
    Server::ServerSaver::GetInst().SetSaveSettings(nullptr);
    ++_uploads->generation;
    _uploads->pending.reset();
    // An upload under way would bring the object back once it lands.
    while (_uploads->running)
        co_await platform::NextFrame();
    std::optional<platform::CloudSaveObject> object = std::move(_uploads->object);
    // Needed because a moved-from optional still counts as holding a value, and the next upload
    // would reuse that object.
    _uploads->object.reset();
    if (object && !object->objectId.empty()) {
        try {
            co_await Store().DeleteCloudObject(*object);
        } catch (const std::exception& e) {
            // A failed cloud delete is only logged; the local files are removed all the same.
            Log::Warning(std::string("cloud save: the delete failed: ") + e.what());
        }
    }
    // A write still queued would put the file back after its removal.
    Writer().WaitForWrites();
    std::error_code ec;
    fs::remove(Writer().File(), ec);
    fs::remove(Writer().Backup(), ec);
    platform::FileSystem::RemoveStrayTemps(Writer().File());
    platform::FileSystem::RemoveStrayTemps(Writer().Backup());
    // _init stays false, so saves are refused until LoadStoreFile has run again.
    _cache.Clear();
    _saveNumber = 0;
    _outcome = SaveLoadOutcome::NotLoaded;
}

}  // namespace GameSystem
