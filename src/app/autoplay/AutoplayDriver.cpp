#include "app/autoplay/AutoplayDriver.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "app/autoplay/AutoplayInput.h"
#include "core/AssetSystem.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"

std::filesystem::path AutoplayDriver::PrepareStart(CommandLine& options) {
    // A hot update would make the content depend on a server; a video that takes wall time
    // would make the frames it spans depend on the machine.
    platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, "");
    platform::Settings::SetOverride("AdVideoSeconds", "0");
    platform::Settings::SetOverride("AdOutcome", "success");
    if (options.dataDir) return {};
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "kelvaro-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        platform::Log::Error("autoplay: no temporary data folder could be made in " + pattern);
        return {};
    }
    options.dataDir = pattern;
    return pattern;
}

AutoplayDriver::AutoplayDriver(const CommandLine& options, std::unique_ptr<AutoplayInput> input)
    : _options(options), _input(std::move(input)), _wallStart(std::chrono::steady_clock::now()) {}

AutoplayDriver::~AutoplayDriver() = default;

void AutoplayDriver::SetInput(std::unique_ptr<AutoplayInput> input) { _input = std::move(input); }

void AutoplayDriver::SetCaptureHook(CaptureHook hook) { _capture = std::move(hook); }

bool AutoplayDriver::OnFrame() {
    if (_over) return false;
    _gameSeconds += _options.dt;
    return !_over;
}

void AutoplayDriver::OnSaveCompleted(int64_t counter) {
    (void)counter;
    ++_savesCompleted;
    if (_options.autoplay.stopAfterSaves && _savesCompleted >= *_options.autoplay.stopAfterSaves) {
        End(0);
    }
}

void AutoplayDriver::End(int exitCode) {
    if (_over) return;
    _over = true;
    _exitCode = exitCode;
}

int AutoplayDriver::Finish() {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    char line[160];
    std::snprintf(line, sizeof line, "autoplay: %lld runs, seed %llu, game %.1f s, wall %.1f s, speed %.0fx",
                  static_cast<long long>(_options.autoplay.runs),
                  static_cast<unsigned long long>(_options.seed.value_or(0)), _gameSeconds, wall,
                  wall > 0.0 ? _gameSeconds / wall : 0.0);
    std::puts(line);
    std::fflush(stdout);
    return _exitCode;
}
