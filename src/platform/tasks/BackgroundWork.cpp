#include "platform/tasks/BackgroundWork.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct WorkState {
    std::mutex mutex;
    std::condition_variable idle;
    size_t running = 0;
};

// Shared with every job's thread, so a thread that outlives the engine still has it.
const std::shared_ptr<WorkState>& State() {
    static const std::shared_ptr<WorkState> state = std::make_shared<WorkState>();
    return state;
}

}  // namespace

void BackgroundWork::Run(std::function<void()> job) {
    std::shared_ptr<WorkState> state = State();
    {
        std::lock_guard lock(state->mutex);
        ++state->running;
    }
    std::thread([state, job = std::move(job)]() mutable {
        try {
            job();
        } catch (const std::exception& e) {
            // A job reports through its CompletionSource; one that throws has a fault of its own.
            // The log is safe from any thread.
            Log::Exception("background job", e);
        } catch (...) {
            Log::UnknownException("background job");
        }
        job = nullptr;
        std::lock_guard lock(state->mutex);
        --state->running;
        state->idle.notify_all();
    }).detach();
}

bool BackgroundWork::WaitIdle(std::chrono::milliseconds limit) {
    const std::shared_ptr<WorkState>& state = State();
    std::unique_lock lock(state->mutex);
    return state->idle.wait_for(lock, limit, [&] { return state->running == 0; });
}

size_t BackgroundWork::RunningCount() {
    const std::shared_ptr<WorkState>& state = State();
    std::lock_guard lock(state->mutex);
    return state->running;
}

void BackgroundWork::Shutdown(std::chrono::milliseconds grace) {
    if (!WaitIdle(grace)) {
        Log::Warning("background work: " + std::to_string(RunningCount()) +
                     " job(s) still running at exit");
    }
}

void BackgroundWork::ResetForTests() {
    if (!WaitIdle(std::chrono::minutes(2))) {
        Log::Error("background work: jobs still running after two minutes");
    }
}

}  // namespace platform
