// What `--autoplay` and the flags that only make sense with it ask of the scripted player.
// CommandLine parses them; AutoplayDriver and the front ends act on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct AutoplayOptions {
    // --autoplay: a scripted player plays the family instead of a person.
    bool enabled = false;
    // --runs N: the runs (one generation each) to play before the autoplay ends.
    int64_t runs = 0;
    // --stuck-minutes M: in-game minutes without progress before the run is reported stuck.
    double stuckMinutes = 10.0;
    // --save-log FILE: one line per completed save (and the start-up load).
    std::optional<std::filesystem::path> saveLog;
    // --stop-after-saves N: the autoplay ends with exit 0 after its N-th completed save.
    std::optional<int64_t> stopAfterSaves;
    // --capture DIR: window frames read back at fixed moments of the first run.
    std::optional<std::filesystem::path> captureDir;
    // --capture-until MOMENT: end with exit 0 once that moment's capture is written ("fight").
    std::optional<std::string> captureUntil;
    // --present-every K: in a window, draw one frame in K (input is still read every frame).
    int64_t presentEvery = 1;
    // --director-log FILE: one JSON line per run director decision and one per run's outcome.
    std::optional<std::filesystem::path> directorLog;
};
