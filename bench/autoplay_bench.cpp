// The scripted player's speed and memory, as a person would measure them: the kelvaro built
// beside this benchmark runs `--autoplay --seed S --runs 10 --headless --dt D` in one process
// (D = 1/30 s and 1/60 s), its output read back. Counters: game_s (the ten runs' game seconds,
// from the autoplay's closing line), wall_s (the child's whole life on the wall clock, start-up
// and exit included, so the figure errs on the slow side), game_per_wall (their quotient, the
// figure the goal is about), peak_rss_mb (the child's peak resident memory, from the kernel),
// runs (run lines seen). A child that does not exit 0 fails the benchmark with its exit code.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "testing/KelvaroProcess.h"

namespace {

constexpr int kSeed = 7;
constexpr int kRuns = 10;

void BM_Autoplay(benchmark::State& state) {
    const int stepsPerSecond = static_cast<int>(state.range(0));
    char dt[32];
    // The step as the game holds it (a float), written so that it reads back the same: the runs
    // are those of the default --dt 1/30.
    std::snprintf(dt, sizeof dt, "%.9g",
                  static_cast<double>(1.0f / static_cast<float>(stepsPerSecond)));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KelvaroResult child =
            RunKelvaro(KELVARO_EXE, {"--autoplay", "--seed", std::to_string(kSeed), "--runs",
                                     std::to_string(kRuns), "--headless", "--dt", dt});
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (child.exitCode != 0) {
            state.SkipWithError(("kelvaro --autoplay ended with exit code " +
                                 std::to_string(child.exitCode) + " (-1: a signal)")
                                    .c_str());
            return;
        }
        double game = 0.0, ownWall = 0.0;
        int runs = 0;
        std::istringstream lines(child.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("run ", 0) == 0)
                ++runs;
            const auto at = line.find(", game ");
            if (line.rfind("autoplay:", 0) == 0 && at != std::string::npos)
                std::sscanf(line.c_str() + at, ", game %lf s, wall %lf s", &game, &ownWall);
        }
        if (game <= 0.0) {
            state.SkipWithError("no closing \"autoplay:\" line with the game and wall seconds");
            return;
        }
        state.SetIterationTime(wall);
        state.counters["runs"] = runs;
        state.counters["game_s"] = game;
        state.counters["wall_s"] = wall;
        // The autoplay's own figure, from its first frame to its last.
        state.counters["autoplay_wall_s"] = ownWall;
        state.counters["game_per_wall"] = game / wall;
        state.counters["peak_rss_mb"] = static_cast<double>(child.peakRssKb) / 1024.0;
    }
    state.SetLabel("seed " + std::to_string(kSeed) + ", dt 1/" + std::to_string(stepsPerSecond));
}

}  // namespace

BENCHMARK(BM_Autoplay)->Arg(30)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
