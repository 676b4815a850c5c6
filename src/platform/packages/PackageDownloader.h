// Fetches the files of the accepted manifest that the device lacks, from the update server, as
// background jobs: at most `maxConcurrent` files at once, each tried again up to `retries` times
// (alternating between the default and the fallback host). Each file is checked against its
// entry before it is stored (PackageStore.h); a refused or failed file is never stored, and is
// listed once in the result with its location.
//
// Made by AssetPackages::CreateResourceDownloader on the main thread. BeginDownload starts the
// jobs (once); Completion() is done when every file was handled, and then tells whether all of
// them are stored. With nothing to fetch, it completes at BeginDownload.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/DownloadResult.h"
#include "platform/packages/HttpGet.h"
#include "platform/packages/PackageManifest.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Operation.h"

namespace platform {

class PackageStore;

class PackageDownloader {
public:
    struct Hosts {
        std::optional<HttpAddress> primary;
        std::optional<HttpAddress> fallback;
        std::string error;  // why the hosts cannot be used, when they cannot
    };

    PackageDownloader(std::shared_ptr<PackageStore> store, Hosts hosts,
                      std::vector<PackageEntry> files, int maxConcurrent, int retries);

    int TotalDownloadCount() const { return static_cast<int>(_files.size()); }
    int64_t TotalDownloadBytes() const;
    void BeginDownload();
    bool IsDone() const { return _completion.IsCompleted(); }
    Operation<DownloadResult> Completion() const { return _completion.GetOperation(); }

private:
    struct Run;

    std::shared_ptr<PackageStore> _store;
    Hosts _hosts;
    std::vector<PackageEntry> _files;
    int _maxConcurrent;
    int _retries;
    bool _begun = false;
    CompletionSource<DownloadResult> _completion;
};

}  // namespace platform
