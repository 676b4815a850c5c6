/*
 * Keeps two sets of entries by key, shipped and downloaded, and decides which file on disk stands
 * for a location. Open fills both sets and tidies the cache folder, so it comes before the other
 * calls. AcceptManifest records what the server offers, HasLocally tells whether an entry is
 * already held, and Install writes a file and its record, saving the index in batches. Read looks
 * in the cache before the shipped copy. One mutex guards the sets, the accepted manifest and the
 * batch count; methods ending in Locked expect it to be held.
 */
#include "platform/packages/PackageStore.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Sha256Digest.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kShippedManifest = "PackageManifest.json";
constexpr const char* kIndex = "CacheIndex.json";
constexpr const char* kFiles = "Files";

const char* ExtensionOf(PackageAssetType type) {
    return type == PackageAssetType::Model ? ".bytes" : ".png";
}

}  // namespace

PackageStore::PackageStore(fs::path shippedDir, fs::path cacheDir, bool lowerCaseLocations,
                           VerifyLevel verifyLevel)
    : _shippedDir(std::move(shippedDir)),
      _cacheDir(std::move(cacheDir)),
      _lowerCaseLocations(lowerCaseLocations),
      _verifyLevel(verifyLevel) {}

PackageStore::~PackageStore() {
    // Writes the last batch, if one is still unsaved; a destructor has no caller to tell, so a
    // failure is only logged.
    std::string error;
    if (!FlushIndex(&error)) Log::Warning("asset packages: " + error);
}

void PackageStore::SetClockForTests(Clock clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
}

fs::path PackageStore::IndexFile() const {
    return _cacheDir / kIndex;
}

fs::path PackageStore::CacheFileOf(const PackageEntry& entry) const {
    // A sprite with the key "ui/skill/10001" and a digest starting "0123456789abcdef" becomes
    // Files/ui/skill/10001.0123456789abcdef.png. With the digest in the name, new content gets a
    // new file and does not overwrite the one the saved index still names. This only builds the
    // path, so callers check the entry's problem before using it on disk.
    fs::path file = _cacheDir / kFiles / entry.key;
    file += "." + entry.sha256.substr(0, 16) + ExtensionOf(entry.type);
    return file;
}

void PackageStore::Open(bool clearCacheWhenDirty) {
    std::lock_guard lock(_mutex);
    _shipped.clear();
    _cached.clear();

    // A missing shipped manifest is no error: the shipped set just stays empty. Only one that
    // cannot be parsed is logged.
    if (auto text = FileSystem::ReadFile(_shippedDir / kShippedManifest)) {
        std::string error;
        if (auto manifest = PackageManifest::Parse(*text, _lowerCaseLocations, &error)) {
            for (PackageEntry& e : manifest->entries) {
                if (!e.problem.empty()) {
                    Log::Warning("asset packages: the shipped entry '" + e.location +
                                 "' is unusable: " + e.problem);
                    continue;
                }
                // std::move only casts; the map's pair builds its key first, so e.key is copied
                // before the entry is moved from.
                _shipped.emplace(e.key, std::move(e));
            }
        } else {
            Log::Warning("asset packages: the shipped manifest is unreadable: " + error);
        }
    }

    SweepTemporariesLocked();
    std::error_code ec;
    if (!fs::exists(IndexFile(), ec)) {
        // Without an index no file is named, so the sweep empties the Files folder.
        SweepLocked();
        return;
    }
    // This text stands when the file cannot be read at all; Parse replaces it when the content is
    // at fault.
    std::string error = "it cannot be read";
    std::optional<PackageManifest> index;
    if (auto text = FileSystem::ReadFile(IndexFile())) {
        index = PackageManifest::Parse(*text, _lowerCaseLocations, &error);
    }
    if (!index) {
        if (clearCacheWhenDirty) {
            Log::Warning("asset packages: the cache index is dirty (" + error +
                         "); the cache is cleared");
            fs::remove_all(_cacheDir, ec);
        } else {
            Log::Warning("asset packages: the cache index is dirty (" + error +
                         "); the cache is ignored");
        }
        // No sweep on this path: with the cached set empty, it would delete the files of an index
        // that is only to be ignored.
        return;
    }
    bool pruned = false;
    for (PackageEntry& e : index->entries) {
        // An entry must name the file this store would have written for it.
        fs::path expected = CacheFileOf(e);
        // The problem is tested first, so an unsafe path is not looked up on disk. A missing file
        // sets ec and is dropped like one of the wrong size. The content is not hashed here; Read
        // does that when the level is High.
        if (!e.problem.empty() || fs::path(_cacheDir / kFiles / e.file) != expected ||
            fs::file_size(expected, ec) != static_cast<uintmax_t>(e.size) || ec) {
            pruned = true;
            continue;
        }
        _cached.emplace(e.key, std::move(e));
    }
    // The index is saved before the sweep, which deletes whatever files the dropped entries leave
    // behind.
    if (pruned) {
        std::string saveError;
        if (!SaveIndexLocked(&saveError)) Log::Warning("asset packages: " + saveError);
    }
    SweepLocked();
}

void PackageStore::SweepLocked() {
    std::error_code ec;
    fs::path files = _cacheDir / kFiles;
    if (!fs::is_directory(files, ec)) return;
    std::unordered_set<std::string> keep;
    // Both sides of the comparison are normalised, so two spellings of one path give the same
    // string.
    for (const auto& [key, e] : _cached)
        keep.insert(CacheFileOf(e).lexically_normal().string());
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(files, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && keep.count(it->path().lexically_normal().string()) == 0) {
            stale.push_back(it->path());
        }
    }
    // Files are removed after the walk, because deleting during it could disturb the iterator.
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

// Atomic writes name their temporary "<file>.tmp-<pid>-<n>"; one that is still there at Open was
// left by a write that a kill cut short (Files/ is swept of everything unnamed anyway).
void PackageStore::SweepTemporariesLocked() {
    std::error_code ec;
    std::vector<fs::path> stale;
    // Not recursive: it covers the top of the cache folder, where the index is written.
    for (auto it = fs::directory_iterator(_cacheDir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp-") != std::string::npos && it->is_regular_file(ec))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

void PackageStore::AcceptManifest(PackageManifest manifest) {
    std::lock_guard lock(_mutex);
    bool changed = false;
    for (const PackageEntry& e : manifest.entries) {
        auto shipped = _shipped.find(e.key);
        auto cached = _cached.find(e.key);
        // Handles a manifest that goes back to the shipped content. If the shipped digest is A,
        // the cached one B and the manifest lists A, the cached record is dropped and Read gives
        // the shipped file again without a download. The cached file itself stays until the next
        // Open sweeps it. In other cases the cached entry is kept, and a later Install replaces
        // it.
        if (shipped != _shipped.end() && cached != _cached.end() &&
            shipped->second.sha256 == e.sha256 && shipped->second.type == e.type &&
            cached->second.sha256 != e.sha256) {
            _cached.erase(cached);
            changed = true;
        }
    }
    if (changed) {
        std::string error;
        if (!SaveIndexLocked(&error)) Log::Warning("asset packages: " + error);
    }
    // Accepted even when the index could not be saved, as the sets in memory are already up to
    // date.
    _accepted = std::move(manifest);
}

std::optional<PackageManifest> PackageStore::AcceptedManifest() const {
    // The caller gets a copy, so it can go through the entries without holding the lock.
    std::lock_guard lock(_mutex);
    return _accepted;
}

bool PackageStore::HasLocally(const PackageEntry& entry) const {
    std::lock_guard lock(_mutex);
    auto same = [&](const auto& map) {
        auto it = map.find(entry.key);
        return it != map.end() && it->second.sha256 == entry.sha256 &&
               it->second.size == entry.size && it->second.type == entry.type;
    };
    // A cached entry hides the shipped one, just as in Read. If the shipped copy matches but a
    // different cached one exists, the answer is false, because Read would give the cached file.
    // Records are compared here, not the files themselves.
    return same(_cached) || (_cached.count(entry.key) == 0 && same(_shipped));
}

bool PackageStore::Matches(const PackageEntry& entry, std::string_view bytes) const {
    // The size is compared first, which spares hashing a file of the wrong length. No lock is
    // needed, as nothing guarded is used; Read calls this while it already holds the mutex.
    if (static_cast<int64_t>(bytes.size()) != entry.size) return false;
    return _verifyLevel == VerifyLevel::Low || Sha256Hex(bytes) == entry.sha256;
}

bool PackageStore::Install(const PackageEntry& entry, std::string_view bytes, std::string* error) {
    if (!entry.problem.empty()) {
        *error = entry.problem;
        return false;
    }
    fs::path file = CacheFileOf(entry);
    // Held during the write too, so jobs store one file at a time while their downloads still
    // overlap.
    std::lock_guard lock(_mutex);
    if (!FileSystem::WriteFileAtomic(file, bytes)) {
        *error = "the file could not be written to the cache";
        return false;
    }
    PackageEntry stored = entry;
    // The record names the file as stored in the cache, not as the server calls it, in forward
    // slashes. Open compares this name with CacheFileOf and drops the entry when they differ.
    stored.file = fs::relative(file, _cacheDir / kFiles).generic_string();
    _cached[entry.key] = std::move(stored);
    // Until the index names the new file, the index on disk names the old one (or none), and
    // that file is still there: a crash now leaves a sound cache.
    // A batch grows with the index (a quarter of it, at least IndexBatchFiles), so the index
    // bytes written while storing N files stay proportional to N, not to N squared.
    if (_unsavedFiles++ == 0) _batchStart = _clock();
    // With 400 cached entries a quarter is 100, so the index is saved every 100 files unless
    // IndexBatchFiles is larger.
    const std::size_t batch = std::max(IndexBatchFiles, _cached.size() / 4);
    // The time is looked at only when a file is installed; a batch left open after the last one
    // waits for FlushIndex.
    if (_unsavedFiles >= batch || _clock() - _batchStart >= IndexBatchTime)
        return SaveIndexLocked(error);
    return true;
}

bool PackageStore::FlushIndex(std::string* error) {
    std::lock_guard lock(_mutex);
    return _unsavedFiles == 0 || SaveIndexLocked(error);
}

bool PackageStore::SaveIndexLocked(std::string* error) {
    PackageManifest index;
    for (const auto& [key, e] : _cached)
        index.entries.push_back(e);
    // Sorted by key, so the same set of entries gives the same text whatever order the map holds
    // them in. The version in the index stays at its default of 0.
    std::sort(index.entries.begin(), index.entries.end(),
              [](const PackageEntry& a, const PackageEntry& b) { return a.key < b.key; });
    if (!FileSystem::WriteFileAtomic(IndexFile(), index.ToJson())) {
        *error = "the cache index could not be written";
        return false;
    }
    // Reset only after a successful write, so after a failure the next Install or FlushIndex still
    // sees unsaved files.
    _unsavedFiles = 0;
    return true;
}

std::optional<PackageStore::Found> PackageStore::ReadEntry(const PackageEntry& entry,
                                                           const fs::path& file) const {
    auto bytes = FileSystem::ReadFile(file);
    // A file that is missing and one that fails its check look the same to the caller: nothing is
    // returned.
    if (!bytes || !Matches(entry, *bytes)) return std::nullopt;
    return Found{entry, file, std::move(*bytes)};
}

// The key must already have the form KeyOf gives; nothing is lower-cased here.
std::optional<PackageStore::Found> PackageStore::Read(std::string_view key) const {
    std::lock_guard lock(_mutex);
    std::string k(key);
    if (auto it = _cached.find(k); it != _cached.end()) {
        // A bad cached file is not fatal: the search goes on to the shipped copy, which is checked
        // against its own entry and may hold older content. The cached record stays, so later
        // reads try it again.
        if (auto found = ReadEntry(it->second, CacheFileOf(it->second))) return found;
        Log::Warning("asset packages: the cached file of '" + it->second.location +
                     "' does not match its entry; the shipped copy is used");
    }
    if (auto it = _shipped.find(k); it != _shipped.end()) {
        if (auto found = ReadEntry(it->second, _shippedDir / it->second.file)) return found;
        Log::Warning("asset packages: the shipped file of '" + it->second.location +
                     "' does not match the shipped manifest");
    }
    return std::nullopt;
}

}  // namespace platform
