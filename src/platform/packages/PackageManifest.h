// The list of files of one version of the asset packages. The same JSON form serves the update
// server's manifests, the copy shipped with the game and the device's cache index:
//
//   { "version": 3,
//     "assets": [ { "location": "UI/Skill/10001",   where the game loads it from
//                   "type": "sprite",               sprite, texture or model
//                   "file": "ui/skill/10001.png",   the file: below the server's address, the
//                                                   shipped folder or the cache's file folder
//                   "size": 1234,                   bytes
//                   "sha256": "<64 hex digits>" } ] }
//
// Parse refuses a document that is not of this form (a missing or mistyped field, an unknown
// type, a size out of range, a malformed hash, two entries for one location). An entry whose
// location or file is not a plain relative path (Resources::IsSafePath) is kept but marked with
// a problem: it can be listed, never stored or read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/packages/PackageAssetType.h"

namespace platform {

struct PackageEntry {
    std::string location;  // as the manifest writes it
    std::string key;       // the look-up key: the location, lower-cased when locations are
    PackageAssetType type = PackageAssetType::Sprite;
    std::string file;
    int64_t size = 0;
    std::string sha256;
    std::string problem;  // empty when the entry is safe to use
};

class PackageManifest {
public:
    static constexpr int64_t kMaxFileBytes = 64ll * 1024 * 1024;

    int32_t version = 0;
    std::vector<PackageEntry> entries;

    static std::optional<PackageManifest> Parse(std::string_view json, bool lowerCaseLocations,
                                                std::string* error);
    std::string ToJson() const;

    const PackageEntry* Find(std::string_view key) const;
    static std::string KeyOf(std::string_view location, bool lowerCaseLocations);
};

}  // namespace platform
