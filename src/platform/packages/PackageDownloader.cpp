/*
 * Spreads a list of files over several background jobs that share one Run, and completes one
 * operation when the last file is handled. BeginDownload fills the Run and starts the jobs; each
 * loops in Work, takes an index under the mutex and fetches without it, so transfers overlap.
 * Fetch tries the hosts in turn, checks the bytes and stores them. The job that handles the last
 * file calls Finish, which saves the cache index and reports.
 */
#include "platform/packages/PackageDownloader.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/packages/PackageStore.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kFileTimeout{60};

}  // namespace

// What the download's jobs share; each job takes the next file until none is left.
struct PackageDownloader::Run {
    std::shared_ptr<PackageStore> store;
    Hosts hosts;
    std::vector<PackageEntry> files;
    int retries = 0;
    CompletionSource<DownloadResult> completion;

    std::mutex mutex;
    size_t next = 0;
    // Counts files that are finished, not just taken: next reaches the end while other jobs are
    // still fetching, so it cannot tell when to finish.
    size_t handled = 0;
    std::vector<DownloadFailure> failures;

    void Work() {
        for (;;) {
            size_t index;
            {
                std::lock_guard lock(mutex);
                if (next >= files.size()) return;
                index = next++;
            }
            std::optional<DownloadFailure> failure = Fetch(files[index]);
            std::lock_guard lock(mutex);
            if (failure) failures.push_back(std::move(*failure));
            // The failure is added and the file counted under one lock, so exactly one job sees
            // the full count, and by then all failures are in the list.
            if (++handled == files.size()) Finish();
        }
    }

    std::optional<DownloadFailure> Fetch(const PackageEntry& entry) {
        if (!entry.problem.empty()) return DownloadFailure{entry.location, true, entry.problem};
        if (!hosts.primary) return DownloadFailure{entry.location, false, hosts.error};
        DownloadFailure last{entry.location, false, "not tried"};
        for (int attempt = 0; attempt <= retries; ++attempt) {
            // With retries = 2 and a fallback host the order is default, fallback, default.
            // Without a fallback each attempt goes to the default host.
            const HttpAddress& host =
                (attempt % 2 == 1 && hosts.fallback) ? *hosts.fallback : *hosts.primary;
            // The entry's size is the limit, so a longer file is cut off during the transfer. A
            // shorter one arrives and is then refused by Matches.
            HttpReply reply =
                HttpGetNow(host, entry.file, kFileTimeout, static_cast<size_t>(entry.size));
            if (!reply.ok) {
                last = {entry.location, false, reply.error};
                continue;
            }
            if (!store->Matches(entry, reply.body)) {
                last = {entry.location, true, "it does not match its manifest entry"};
                continue;
            }
            std::string error;
            // A storage failure is not tried again: the bytes were already right, and another
            // fetch would only bring the same ones.
            if (!store->Install(entry, reply.body, &error))
                return DownloadFailure{entry.location, false, error};
            return std::nullopt;
        }
        return last;
    }

    void Finish() {
        // The last batch of the index: until it is written the download has not succeeded.
        std::string indexError;
        if (!store->FlushIndex(&indexError))
            failures.push_back(DownloadFailure{"CacheIndex.json", false, indexError});
        DownloadResult result;
        // Jobs finish in any order; the list is reported in manifest order.
        for (const PackageEntry& e : files) {
            for (const DownloadFailure& f : failures) {
                if (f.location == e.location) result.failures.push_back(f);
            }
        }
        // The loop above looks for the locations of entries, so the index failure is added here;
        // it was pushed last and is therefore at the back.
        if (!indexError.empty()) result.failures.push_back(failures.back());
        result.succeeded = result.failures.empty();
        completion.SetResult(std::move(result));
    }
};

// The limits are clamped because zero jobs would leave the operation open forever, and a negative
// retry count would skip even the first attempt.
PackageDownloader::PackageDownloader(std::shared_ptr<PackageStore> store, Hosts hosts,
                                     std::vector<PackageEntry> files, int maxConcurrent,
                                     int retries)
    : _store(std::move(store)),
      _hosts(std::move(hosts)),
      _files(std::move(files)),
      _maxConcurrent(std::max(1, maxConcurrent)),
      _retries(std::max(0, retries)) {}

// The sum of the sizes in the manifest entries; repeated attempts are not counted.
int64_t PackageDownloader::TotalDownloadBytes() const {
    int64_t total = 0;
    for (const PackageEntry& e : _files)
        total += e.size;
    return total;
}

void PackageDownloader::BeginDownload() {
    if (_begun) return;
    _begun = true;
    // With no files no job would start, and so nothing would ever call Finish.
    if (_files.empty()) {
        _completion.SetResult(DownloadResult{true, {}});
        return;
    }
    // The jobs share ownership of the Run, so they can go on after the downloader is destroyed.
    auto run = std::make_shared<Run>();
    run->store = _store;
    run->hosts = _hosts;
    run->files = _files;
    run->retries = _retries;
    run->completion = _completion;
    // Three files with a limit of eight start three jobs; a hundred files start eight, which take
    // the rest as they become free.
    int jobs = std::min(_maxConcurrent, TotalDownloadCount());
    for (int i = 0; i < jobs; ++i)
        BackgroundWork::Run([run] { run->Work(); });
}

}  // namespace platform
