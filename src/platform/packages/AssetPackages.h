// Our stand-in for the engine's asset-bundle manager: the asset packages that the game loads its
// icons, textures and learned model from by location, kept up to date from an update server.
//
// Host mode (HostPlayModeParameters): the game ships a copy of the packages under the location
// root (<asset root>/GameRes, with PackageManifest.json); verified downloads are cached in the
// data folder (PackageStore.h) and win over the shipped copy. Built-in resources (Resources.h)
// are another store and never change.
//
// The update server, below its address ("http://host:port/pre/Android"), serves
//   PackageVersion.txt             the current version, the decimal text of a 32-bit integer
//   PackageManifest_<version>.json that version's manifest (PackageManifest.h)
//   <file>                         each entry's file
//
// Contract:
// - InitializeAsync reads the shipped manifest and the cache, at once (its operation is done when
//   it returns). Loads before it raise AssetPackageError.
// - RequestPackageVersionAsync and UpdatePackageManifestAsync run as background jobs and give
//   their outcome through their operation: each asks the default host, then the fallback host
//   when it differs, within its time-out. An accepted manifest is what CreateResourceDownloader
//   compares with the device; it changes no file by itself.
// - LoadAssetSync: the asset at a location as the kind asked for. The location's entry (cached
//   download, else shipped copy) names its kind; another kind, an unknown location or a file that
//   fails its check gives an empty handle. A location loads once: later loads give the same
//   object for the rest of the run.
// - Main thread only, except the jobs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/packages/AssetHandle.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/packages/PackageDownloader.h"
#include "platform/packages/PackageOperationResult.h"
#include "platform/tasks/Operation.h"

namespace platform {

class AssetPackages {
public:
    static Operation<PackageOperationResult> InitializeAsync(
        const HostPlayModeParameters& parameters);
    static bool IsInitialized();

    static Operation<PackageVersionResult> RequestPackageVersionAsync(float timeoutSeconds);
    static Operation<PackageOperationResult> UpdatePackageManifestAsync(int32_t version,
                                                                        float timeoutSeconds);
    // The files of the accepted manifest that the device lacks (none before a manifest was
    // accepted).
    static std::unique_ptr<PackageDownloader> CreateResourceDownloader(int maxConcurrent,
                                                                       int retries);

    static AssetHandle LoadAssetSync(std::string_view location, PackageAssetType type);
    template <typename T>
    static AssetHandle LoadAssetSync(std::string_view location) {
        return LoadAssetSync(location, PackageAssetTypeOf<T>::value);
    }

    // Where the shipped copy and the cache are, after InitializeAsync.
    static std::filesystem::path ShippedFolder();
    static std::filesystem::path CacheFolder();

    // Waits for the running jobs, then forgets everything.
    static void ResetForTests();
};

}  // namespace platform
