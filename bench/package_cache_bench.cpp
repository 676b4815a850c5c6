// Storing many small downloads in the package cache: the cost per file must not grow with the
// number of files (the index is written per batch, not per file). Runs /100 and /3000 three
// times each, alternating, and prints the ratio of their median ms_per_file to stderr.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Sha256Digest.h"
#include "platform/packages/PackageStore.h"

namespace {

namespace fs = std::filesystem;
using platform::PackageEntry;

// Holds the results by file count: each run of BM_StoreSmallFiles appends one value, and main
// reads them once all runs are over.
std::map<int64_t, std::vector<double>>& MsPerFile() {
    static std::map<int64_t, std::vector<double>> runs;
    return runs;
}

void BM_StoreSmallFiles(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    std::vector<std::string> bytes;
    std::vector<PackageEntry> entries;
    // Each file is 592 equal letters and an eight-digit number, 600 bytes in all: file 27 is 592
    // times "b" and then "10000027". The number makes the contents differ, and so the digests. All
    // of this, hashing included, is done before the timing loop.
    for (int i = 0; i < files; ++i) {
        bytes.push_back(std::string(600 - 8, static_cast<char>('a' + i % 26)) +
                        std::to_string(10'000'000 + i));
        PackageEntry e;
        e.location = "UI/Card/card" + std::to_string(i);
        e.key = platform::PackageManifest::KeyOf(e.location, true);
        e.file = "card" + std::to_string(i) + ".png";
        e.size = static_cast<int64_t>(bytes.back().size());
        e.sha256 = platform::Sha256Hex(bytes.back());
        entries.push_back(std::move(e));
    }
    // The process id keeps two runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() /
                          ("kelvaro-package-bench-" + std::to_string(::getpid()));
    double totalMs = 0;
    for (auto _ : state) {
        // Each iteration starts from an empty cache; clearing the folders is left out of both the
        // library's timing and the separate clock started below.
        state.PauseTiming();
        fs::remove_all(root);
        fs::create_directories(root / "shipped");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            // The store lives in a block of its own, so its destructor has run before the clock is
            // read and counts towards the time.
            platform::PackageStore store(root / "shipped", root / "cache", true,
                                         platform::VerifyLevel::High);
            store.Open(true);
            std::string error;
            for (int i = 0; i < files; ++i) {
                if (!store.Install(entries[i], bytes[i], &error)) state.SkipWithError(error.c_str());
            }
            // The index write belongs inside the timing, as its cost is part of what is compared
            // per file.
            if (!store.FlushIndex(&error)) state.SkipWithError(error.c_str());
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                       .count();
    }
    fs::remove_all(root);
    // Divides by the files of all iterations: 5 iterations of 100 files make 500.
    const double msPerFile = totalMs / static_cast<double>(files * state.iterations());
    state.counters["ms_per_file"] = msPerFile;
    MsPerFile()[files].push_back(msPerFile);
}

// Sorts its own copy, so the recorded runs keep their order. Three values give the middle one, an
// even number gives the upper of the middle two, and none gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Registering the small and the large run in turn spreads a slow spell of the machine over
    // both sizes, instead of letting it distort the ratio.
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_StoreSmallFiles", BM_StoreSmallFiles)
            ->Arg(100)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_StoreSmallFiles", BM_StoreSmallFiles)
            ->Arg(3000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter on the command line left a size out, the lookup creates an empty list and the
    // median is 0; the check below then skips the ratio and with it a division by zero.
    const double small = Median(MsPerFile()[100]);
    const double large = Median(MsPerFile()[3000]);
    if (small > 0 && large > 0) {
        std::fprintf(stderr, "BM_StoreSmallFiles ms_per_file median: /100 %.4f, /3000 %.4f, "
                             "ratio %.2f\n",
                     small, large, large / small);
    }
    return 0;
}
