// Work the platform runs off the main thread (network requests, package downloads), one thread
// per job. A job must not touch the main thread's state: it works on what it was given (shared
// state it co-owns, guarded by its own lock) and hands its outcome back through a
// CompletionSource, so the awaiting task resumes on the frame loop.
//
// Contract:
// - Run starts the job at once on a new thread.
// - WaitIdle blocks until no job runs, at most `limit`; true when idle. Tests call it between
//   frames so that a step's request has finished before the next frame resumes its task.
// - Shutdown (the engine's exit) waits at most `grace` for running jobs, then lets the rest run
//   on unwatched; a job owns everything it touches, so none of them dangles.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace platform {

class BackgroundWork {
public:
    static void Run(std::function<void()> job);
    static bool WaitIdle(std::chrono::milliseconds limit);
    static size_t RunningCount();
    static void Shutdown(std::chrono::milliseconds grace);

    // Waits for every job (tests' jobs always end).
    static void ResetForTests();
};

}  // namespace platform
