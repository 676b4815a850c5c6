// The asset system, the first system of the start-up (Global::AssetSys): synchronous loads from
// the asset packages (IAssetSystem.h), and the hot update that brings the packages up to date at
// start-up.
//
// - StartSystem: the base start, then the reader of packaged files.
// - StartSystemAsync (once, not awaited): the base's start without waiting, the packages
//   initialised in host mode (root "Assets/GameRes", lower-cased locations, no decryption, the
//   cache cleared when dirty, the update server as default and fallback host, high
//   verification), whatever the outcome; then TryDownload is started without waiting.
// - TryDownload: with no update server set, one info line and nothing else. Otherwise the
//   server's version (60 s), "Update resource Version : <v>", the manifest of that version
//   (60 s), and a download of what the device lacks (10 files at once, 3 retries). A failed
//   request logs its error and ends the update. Each file refused or not fetched logs one
//   warning with its location. "STATIC_VERSION" becomes the version once the manifest is up to
//   date and nothing remains to fetch; after any failure it keeps its value.
// - Loads are served from what the package cache holds at that moment; nothing waits for the
//   update. A failure raised by the packages logs "Load Error:" + path + its message, and gives
//   null.
// Main thread only; the update's requests run in the background and resume on the frame loop.
#pragma once

#include <string>

#include "core/BaseSystem.h"
#include "core/IAssetSystem.h"
#include "platform/tasks/Task.h"

class AssetSystem : public BaseSystem, public IAssetSystem {
public:
    // The setting that names the update server ("http://host:port/pre/Android"); none by default.
    static constexpr const char* kUpdateServerSetting = "HotUpdateServer";
    static constexpr const char* kStaticVersionKey = "STATIC_VERSION";

    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
    platform::Task<> TryDownload();

    std::shared_ptr<const platform::Sprite> LoadIconSprite(const std::string& path,
                                                           const std::string& prefix) override;

    // The update server's address, or empty when none is set.
    static std::string UpdateServerAddress();

protected:
    std::shared_ptr<const void> LoadPackageAsset(const std::string& path,
                                                 platform::PackageAssetType type) override;
};
