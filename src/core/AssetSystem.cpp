/*
 * Sets up the package cache, updates it from a server and serves synchronous loads from it.
 * StartSystem prepares the packaged files, and StartSystemAsync initialises the packages before it
 * launches TryDownload in the background. The update goes through version, manifest and files in
 * that order, and a failure at one stage keeps the later ones from running, so the stored version
 * moves only after a complete update.
 */
#include "core/AssetSystem.h"

#include <exception>

#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/PackagedFiles.h"

using platform::AssetPackages;
using platform::Log;

namespace {

constexpr float kRequestTimeoutSeconds = 60.0f;
constexpr int kMaxFilesAtOnce = 10;
constexpr int kRetries = 3;

void StoreStaticVersion(int32_t version) {
    platform::PlayerPrefs::SetString(AssetSystem::kStaticVersionKey, std::to_string(version));
}

}  // namespace

std::string AssetSystem::UpdateServerAddress() {
    return platform::Settings::GetString(kUpdateServerSetting);
}

void AssetSystem::StartSystem() {
    BaseSystem::StartSystem();
    platform::PackagedFiles::Initialize();
}

platform::Task<> AssetSystem::StartSystemAsync() {
    BaseSystem::StartSystemAsync().Forget();
    platform::HostPlayModeParameters parameters;
    parameters.locationRoot = "Assets/GameRes";
    parameters.decryptPackages = false;
    parameters.clearCacheWhenDirty = true;
    parameters.lowerCaseLocations = true;
    parameters.defaultHostServer = UpdateServerAddress();
    parameters.fallbackHostServer = parameters.defaultHostServer;
    parameters.verifyLevel = platform::VerifyLevel::High;
    co_await AssetPackages::InitializeAsync(parameters);
    // Not awaited, so this task ends once the packages are initialised and does not wait for the
    // download. The update comes after the initialisation because it works on the same packages.
    TryDownload().Forget();
}

platform::Task<> AssetSystem::TryDownload() {
    // An empty address means no server is set, so the update ends before making a request.
    if (UpdateServerAddress().empty()) {
        Log::Info(
            "Hot update skipped: no update server is set; the packages on the device are used");
        co_return;
    }
    platform::PackageVersionResult version =
        co_await AssetPackages::RequestPackageVersionAsync(kRequestTimeoutSeconds);
    if (!version.succeeded) {
        Log::Error(version.error);
        co_return;
    }
    Log::Info("Update resource Version : " + std::to_string(version.version));

    platform::PackageOperationResult manifest =
        co_await AssetPackages::UpdatePackageManifestAsync(version.version, kRequestTimeoutSeconds);
    if (!manifest.succeeded) {
        Log::Error(manifest.error);
        co_return;
    }

    std::unique_ptr<platform::PackageDownloader> downloader =
        AssetPackages::CreateResourceDownloader(kMaxFilesAtOnce, kRetries);
    // With nothing to fetch, the device already matches the new manifest, so the version is stored
    // without a download.
    if (downloader->TotalDownloadCount() < 1) {
        StoreStaticVersion(version.version);
        co_return;
    }
    downloader->BeginDownload();
    // The downloader is a local of this coroutine, so it stays alive in the coroutine frame while
    // the download is awaited.
    platform::DownloadResult result = co_await downloader->Completion();
    // Failures are logged one by one before success is judged; rejected tells a refused file from
    // one that could not be fetched.
    for (const platform::DownloadFailure& failure : result.failures) {
        Log::Warning(
            std::string(failure.rejected ? "Hot update refused " : "Hot update could not fetch ") +
            failure.location + ": " + failure.reason);
    }
    if (result.succeeded) StoreStaticVersion(version.version);
}

std::shared_ptr<const void> AssetSystem::LoadPackageAsset(const std::string& path,
                                                          platform::PackageAssetType type) {
    // Exceptions derived from std::exception end here as null, so callers must check the result;
    // other exceptions pass through.
    try {
        return AssetPackages::LoadAssetSync(path, type).RawAsset();
    } catch (const std::exception& e) {
        // No stack trace is available here; the message names what failed.
        Log::Error("Load Error:" + path + e.what() + "\n");
        return nullptr;
    }
}

std::shared_ptr<const platform::Sprite> AssetSystem::LoadIconSprite(const std::string& path,
                                                                    const std::string& prefix) {
    // rfind with position 0 tests only the start of the path. With prefix "UI/Card/", "sword"
    // becomes "UI/Card/sword", while "UI/Icon/sword" is used unchanged.
    const bool complete = path.rfind("UI/", 0) == 0;
    return LoadAssetSync<platform::Sprite>(complete ? path : prefix + path);
}
