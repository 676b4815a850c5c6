// The scripted player's driver. The game loop calls OnFrame once after every frame's Step; the
// driver lets the player act, watches the log and the player's progress, prints the lines and
// decides when the autoplay is over. The lines before the closing one depend only on the seed,
// the runs, the step and the starting save.
//
// Seams for the parts around it:
// - OnSaveCompleted: the save layer reports each completed save (the save log, stopping after
//   N saves).
// - SetCaptureHook: the window front end is told of the moments worth a picture; a hook that
//   returns false ends the autoplay with exit 0.
// Exit codes: 0 when every run ended; 3 when nothing progressed for --stuck-minutes of game
// time (STUCK); 4 for an error line of the log that AutoplayAllowedErrors does not cover
// (ERROR). Each failure prints its line with the seed and the run.
//
// For tests, the environment variable KELVARO_AUTOPLAY_INJECT_ERROR makes the driver log its
// value as an error line on the first frame, as a fault of the game would.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/autoplay/AutoplayPlayer.h"

class AutoplayDirectorLog;
class AutoplayInput;

class AutoplayDriver {
public:
    using Moment = AutoplayPlayer::Moment;
    using CaptureHook = std::function<bool(Moment)>;
    static constexpr const char* kInjectErrorVariable = "KELVARO_AUTOPLAY_INJECT_ERROR";

    // Before the platform starts: settings the replay needs (no hot update, a zero-length
    // advert) and, without --data-dir, a fresh temporary data folder written into options.
    // Returns that folder (empty when --data-dir was given), for the caller to remove once
    // every writer has stopped.
    static std::filesystem::path PrepareStart(CommandLine& options);

    AutoplayDriver(const CommandLine& options, std::unique_ptr<AutoplayInput> input);
    ~AutoplayDriver();
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    // After each frame's Step. False: the autoplay is over (see ExitCode).
    bool OnFrame();
    // A save was written to disk; counter is the save counter it holds.
    void OnSaveCompleted(int64_t counter);
    void SetCaptureHook(CaptureHook hook);
    // Headless or window input; the front end sets it once it knows which runs.
    void SetInput(std::unique_ptr<AutoplayInput> input);

    // Prints the closing line ("autoplay: ...") and gives the exit code.
    int Finish();
    int ExitCode() const { return _exitCode; }
    bool Over() const { return _over; }

private:
    void End(int exitCode);
    void Print(const std::string& line);
    bool CheckErrors();
    bool CheckStuck();

    CommandLine _options;
    std::unique_ptr<AutoplayInput> _input;
    std::unique_ptr<AutoplayPlayer> _player;
    std::unique_ptr<AutoplayDirectorLog> _directorLog;
    CaptureHook _capture;
    int64_t _savesCompleted = 0;
    int _exitCode = 0;
    bool _over = false;
    bool _firstFrame = true;
    // In-game seconds: the sum of the fixed steps, the clock of every line and of STUCK.
    double _gameSeconds = 0.0;
    std::chrono::steady_clock::time_point _wallStart;

    // Error lines logged since the last frame, from any thread.
    int _sinkId = 0;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
};
