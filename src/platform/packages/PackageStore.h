// The files of the asset packages on the device: the copy shipped with the game and the cache
// of verified downloads in the data folder, which wins over the shipped copy location by
// location. Used by AssetPackages (main thread) and its downloads (background jobs); every
// operation takes the store's lock, so a file is never read while it is being stored.
//
// The cache folder holds CacheIndex.json (a PackageManifest of the files stored, each written
// atomically) and Files/<location key>.<hash prefix>.<ext>. A file is stored only after its size
// and, at VerifyLevel::High, its SHA-256 matched its manifest entry, and it is checked again
// before it is read. Files of other versions stay until the next Open removes what the index no
// longer names.
#pragma once

#include <filesystem>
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

    // Stores a verified file in the cache and records it in the index; false, with the reason,
    // when the entry may not be stored or writing failed (the cache then stays as it was).
    bool Install(const PackageEntry& entry, std::string_view bytes, std::string* error);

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
    bool SaveIndexLocked(std::string* error) const;
    void SweepLocked();

    const std::filesystem::path _shippedDir;
    const std::filesystem::path _cacheDir;
    const bool _lowerCaseLocations;
    const VerifyLevel _verifyLevel;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, PackageEntry> _shipped;
    std::unordered_map<std::string, PackageEntry> _cached;  // file: relative to Files/
    std::optional<PackageManifest> _accepted;
};

}  // namespace platform
