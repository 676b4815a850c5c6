// The files of the asset packages on the device: the copy shipped with the game and the cache
// of verified downloads in the data folder, which wins over the shipped copy location by
// location. Used by AssetPackages (main thread) and its downloads (background jobs); every
// operation takes the store's lock, so a file is never read while it is being stored.
//
// The cache folder holds CacheIndex.json (a PackageManifest of the files stored) and
// Files/<location key>.<hash prefix>.<ext>, each written atomically. A file is stored only after
// its size and, at VerifyLevel::High, its SHA-256 matched its manifest entry, and it is checked
// again before it is read. Files of other versions stay until the next Open removes what the
// index no longer names, with any temporary file a killed write left behind.
//
// Storing many files must not rewrite the whole index per file: each file is written and synced
// at once, and the index once per batch: when the batch holds IndexBatchFiles files or a quarter
// of the index, whichever is more, or IndexBatchTime has passed since its first file, and at
// FlushIndex. A crash in between loses only index entries whose files
// are on disk; the next Open sweeps those files and the update fetches them again.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/packages/HostPlayModeParameters.h"
#include "platform/packages/PackageManifest.h"

namespace platform {

class PackageStore {
public:
    PackageStore(std::filesystem::path shippedDir, std::filesystem::path cacheDir,
                 bool lowerCaseLocations, VerifyLevel verifyLevel);

    // Reads the shipped manifest and the cache index. Problems are logged; a cache index that
    // cannot be read is dirty, and is emptied with its files when clearCacheWhenDirty.
    void Open(bool clearCacheWhenDirty);

    bool LowerCaseLocations() const { return _lowerCaseLocations; }
    VerifyLevel GetVerifyLevel() const { return _verifyLevel; }

    // The newest manifest from the update server, once accepted. Accepting it also forgets the
    // cached download of every location whose new file is the shipped one again.
    void AcceptManifest(PackageManifest manifest);
    std::optional<PackageManifest> AcceptedManifest() const;

    // Whether the device already holds exactly this entry's file (cached or shipped).
    bool HasLocally(const PackageEntry& entry) const;

    // Whether the bytes are the entry's file, at the store's verification level.
    bool Matches(const PackageEntry& entry, std::string_view bytes) const;

    static constexpr std::size_t IndexBatchFiles = 64;
    static constexpr std::chrono::milliseconds IndexBatchTime{500};

    // Stores a verified file in the cache and records it in the index (written with its batch);
    // false, with the reason, when the entry may not be stored or writing the file failed (the
    // cache then stays as it was) or the batch's index write failed (the file stays in use, and
    // its entry is written with the next batch).
    bool Install(const PackageEntry& entry, std::string_view bytes, std::string* error);
    // Writes the index when files were stored since it was last written. False, with the reason,
    // when that write failed.
    bool FlushIndex(std::string* error);

    ~PackageStore();
    PackageStore(const PackageStore&) = delete;
    PackageStore& operator=(const PackageStore&) = delete;

    // The clock of the batch time; tests give one they step by hand.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClockForTests(Clock clock);

    struct Found {
        PackageEntry entry;
        std::filesystem::path file;
        std::string bytes;
    };
    // The file of a location key: the cached download when it is intact, else the shipped copy.
    std::optional<Found> Read(std::string_view key) const;

    std::filesystem::path CacheFileOf(const PackageEntry& entry) const;
    std::filesystem::path IndexFile() const;

private:
    std::optional<Found> ReadEntry(const PackageEntry& entry,
                                   const std::filesystem::path& file) const;
    bool SaveIndexLocked(std::string* error);
    void SweepLocked();
    void SweepTemporariesLocked();

    const std::filesystem::path _shippedDir;
    const std::filesystem::path _cacheDir;
    const bool _lowerCaseLocations;
    const VerifyLevel _verifyLevel;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, PackageEntry> _shipped;
    std::unordered_map<std::string, PackageEntry> _cached;  // file: relative to Files/
    std::optional<PackageManifest> _accepted;
    std::size_t _unsavedFiles = 0;
    std::chrono::steady_clock::time_point _batchStart{};
    Clock _clock = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace platform
