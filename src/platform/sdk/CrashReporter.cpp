/*
 * Appends failures to the crash log from two sources: exceptions passed on by the log's sink and a
 * terminate of the process. Both go through Report, which writes one line. Enabling installs both
 * hooks and keeps what is needed to undo them in one process-wide state.
 */
#include "platform/sdk/CrashReporter.h"

#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/base/AppendLog.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

struct CrashState {
    bool debug = false;
    std::string appId;
    int sinkId = 0;
    std::terminate_handler previous = nullptr;
};

CrashState& State() {
    static CrashState state;
    return state;
}

void Report(std::string_view where, std::string_view what) {
    std::string line = std::to_string(Time::UnscaledTime()) + " ";
    line += where;
    line += ": ";
    line += what;
    AppendLine(CrashReporter::CrashLogFile(), line);
}

[[noreturn]] void OnTerminate() {
    std::string what = "terminate";
    // The type of the pending exception is unknown, so it is rethrown to reach its message; a
    // terminate without one is logged as plain "terminate".
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = std::string("terminate: ") + ex.what();
        } catch (...) {
            what = "terminate: unknown error";
        }
    }
    Report("process", what);
    std::abort();
}

}  // namespace

std::filesystem::path CrashReporter::CrashLogFile() { return Paths::DataDir() / "crash.log"; }

void CrashReporter::SetDebug(bool on) { State().debug = on; }

void CrashReporter::Init(const std::string& appId) { State().appId = appId; }

void CrashReporter::EnableUnhandledExceptionHandler() {
    CrashState& s = State();
    // The sink id doubles as the installed mark. A second pass would save OnTerminate as its own
    // previous handler.
    if (s.sinkId != 0) return;
    s.sinkId = Log::AddExceptionSink(Report);
    s.previous = std::set_terminate(OnTerminate);
}

void CrashReporter::ResetForTests() {
    CrashState& s = State();
    if (s.sinkId != 0) {
        Log::RemoveExceptionSink(s.sinkId);
        std::set_terminate(s.previous);
    }
    s = CrashState{};
}

}  // namespace platform
