#include "app/autoplay/AutoplayDriver.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "app/autoplay/AutoplayAllowedErrors.h"
#include "app/autoplay/AutoplayDirectorLog.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/AutoplayScreen.h"
#include "app/autoplay/AutoplayTally.h"
#include "core/AssetSystem.h"
#include "platform/assets/Settings.h"
#include "platform/base/Log.h"
#include "platform/sdk/RewardedVideoSdk.h"
#include "platform/tasks/BackgroundWork.h"

std::filesystem::path AutoplayDriver::PrepareStart(CommandLine& options) {
    // A hot update would make the content depend on a server; a video that takes wall time
    // would make the frames it spans depend on the machine.
    platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, "");
    platform::Settings::SetOverride("AdOutcome", "success");
    if (options.dataDir) return {};
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "kelvaro-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        platform::Log::Error("autoplay: no temporary data folder could be made in " + pattern);
        return {};
    }
    options.dataDir = pattern;
    return pattern;
}

AutoplayDriver::AutoplayDriver(const CommandLine& options, std::unique_ptr<AutoplayInput> input)
    : _options(options),
      _input(std::move(input)),
      _player(std::make_unique<AutoplayPlayer>(options.seed.value_or(0), options.autoplay.runs)),
      _wallStart(std::chrono::steady_clock::now()) {
    // The stand-in's video counts down in wall time on its worker: with no length, its
    // callbacks are in as soon as the worker is idle.
    platform::RewardedVideoSdk::SetVideoSeconds(0.0f);
    _sinkId = platform::Log::AddSink([this](platform::LogLevel level, std::string_view text) {
        if (level != platform::LogLevel::Error) return;
        std::lock_guard lock(_errorsMutex);
        _errors.emplace_back(text);
    });
    if (options.autoplay.directorLog) {
        std::string error;
        _directorLog = AutoplayDirectorLog::Open(*options.autoplay.directorLog, &error);
        // Logged as an error, so the first frame ends the autoplay on it (ERROR, exit 4).
        if (!_directorLog) platform::Log::Error("autoplay: " + error);
    }
}

AutoplayDriver::~AutoplayDriver() { platform::Log::RemoveSink(_sinkId); }

void AutoplayDriver::SetInput(std::unique_ptr<AutoplayInput> input) { _input = std::move(input); }

void AutoplayDriver::SetCaptureHook(CaptureHook hook) { _capture = std::move(hook); }

void AutoplayDriver::Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool AutoplayDriver::OnFrame() {
    if (_over) return false;
    if (_firstFrame) {
        _firstFrame = false;
        if (const char* injected = std::getenv(kInjectErrorVariable)) platform::Log::Error(injected);
    }
    // The advert stand-in answers on its own thread: its callbacks are in before the game's
    // next frame, whatever the machine's timing.
    platform::RewardedVideoSdk::WaitIdle();
    // So is the platform's other work off the main thread (the store's cloud, file loads): each
    // job ends before the frame that reads its outcome, never some frames later.
    platform::BackgroundWork::WaitIdle(std::chrono::seconds(30));
    _gameSeconds += _options.dt;
    if (CheckErrors()) return false;
    if (_input) _player->Frame(_gameSeconds, *_input);
    for (const std::string& line : _player->TakeLines()) {
        Print(line);
        if (_directorLog) _directorLog->OnPlayerLine(line);
    }
    for (Moment moment : _player->TakeMoments()) {
        if (_capture && !_capture(moment)) {
            End(0);
            return false;
        }
    }
    if (_player->Done()) {
        Print(AutoplayTally::TotalsLine(_player->Totals()));
        End(0);
        return false;
    }
    if (CheckStuck()) return false;
    return !_over;
}

bool AutoplayDriver::CheckErrors() {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(_errorsMutex);
        errors.swap(_errors);
    }
    for (const std::string& line : errors) {
        if (AutoplayAllowedErrors::Find(line) != nullptr) continue;
        Print("ERROR seed " + std::to_string(_options.seed.value_or(0)) + " run " +
              std::to_string(_player->RunIndex()) + ": " + line);
        End(4);
        return true;
    }
    return false;
}

bool AutoplayDriver::CheckStuck() {
    const double limit = _options.autoplay.stuckMinutes * 60.0;
    if (_gameSeconds - _player->LastProgressAt() < limit) return false;
    char at[64];
    char since[64];
    std::snprintf(at, sizeof at, "%.1f", _gameSeconds);
    std::snprintf(since, sizeof since, "%.1f", _player->LastProgressAt());
    Print("STUCK seed " + std::to_string(_options.seed.value_or(0)) + " run " +
          std::to_string(_player->RunIndex()) + " at " + at + " s: last progress \"" +
          _player->LastProgress() + "\" at " + since + " s; open panels " +
          AutoplayScreen::PanelList());
    End(3);
    return true;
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
    Print(AutoplayTally::ClosingLine(_options.autoplay.runs, _options.seed.value_or(0),
                                     _gameSeconds, wall));
    return _exitCode;
}
