// The kelvaro command line. Parsing only; RunGame acts on the result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"

struct CommandLine {
    bool help = false;
    // Print "kelvaro <version>" and exit.
    bool version = false;
    bool headless = false;
    // Check the content under the asset root and exit instead of running the game.
    bool checkContent = false;
    // Frames to run before quitting; none means until the game or the user quits.
    std::optional<int64_t> frames;
    // Fixed frame step in seconds for headless runs and bounded runs (1/30 s with --autoplay,
    // unless --dt is given).
    float dt = 1.0f / 60.0f;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    // The hot-update server for this run ("http://host:port/pre/Android").
    std::optional<std::string> updateServer;
    // Draw the last of the --frames frames into this PNG file, without a window.
    std::optional<std::filesystem::path> screenshot;
    // --autoplay and the flags that go with it.
    AutoplayOptions autoplay;
};

struct CommandLineResult {
    CommandLine options;
    // Empty when the command line is good; else what is wrong with it.
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// "kelvaro <the project version>".
std::string VersionText();
