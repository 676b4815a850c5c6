/*
 * Sends each log line to stderr and to the registered sinks, and reports exceptions both as an
 * error line and to sinks of their own. One process-wide state behind a mutex holds both sink
 * lists. A Capture is a sink that stores lines in its own State and silences stderr while it
 * lives.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct ExceptionSinkEntry {
    int id;
    Log::ExceptionSink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    std::vector<ExceptionSinkEntry> exceptionSinks;
    // Shared by both lists, so an id is never used in the two at once.
    int nextId = 1;
    // A count rather than a flag, so with nested captures stderr stays quiet until the last one
    // ends.
    int captures = 0;
};

LogState& GlobalState() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    if (s.captures == 0) {
        std::string line;
        // The longest prefix, "[warning] ", takes 10 characters and the line feed one more, so 12
        // is enough.
        line.reserve(text.size() + 12);
        line += '[';
        line += LevelName(level);
        line += "] ";
        line += text;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Sinks run while the lock is held, and the mutex is not recursive: a sink must not log, nor
    // add or remove sinks. The text is only a view, so a sink that keeps it must copy it.
    for (const SinkEntry& e : s.sinks) e.sink(level, text);
}

namespace {

void ReportException(std::string_view where, std::string_view what) {
    std::string text(where);
    text += ": ";
    text += what;
    Log::Error(text);
    LogState& s = GlobalState();
    std::vector<ExceptionSinkEntry> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Because a copy is walked, a sink removed during the report may still be called once
        // more.
        sinks = s.exceptionSinks;
    }
    // Outside the lock: an exception sink may log.
    for (const ExceptionSinkEntry& e : sinks) e.sink(where, what);
}

}  // namespace

void Log::Exception(std::string_view where, const std::exception& e) {
    ReportException(where, e.what());
}

void Log::UnknownException(std::string_view where) { ReportException(where, "unknown error"); }

int Log::AddExceptionSink(ExceptionSink sink) {
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.exceptionSinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveExceptionSink(int id) {
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    // An unknown id removes nothing.
    std::erase_if(s.exceptionSinks, [id](const ExceptionSinkEntry& e) { return e.id == id; });
}

int Log::AddSink(Sink sink) {
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

struct Log::Capture::State {
    // Separate from the global mutex, so reading captured lines does not hold up logging.
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

Log::Capture::Capture() : _state(new State) {
    State* st = _state;
    // AddSink takes the global lock and releases it before the lock below; holding it across both
    // would deadlock. The sink goes in first, so a line logged between the two steps is captured
    // as well as printed.
    _sinkId = AddSink([st](LogLevel level, std::string_view text) {
        std::lock_guard lock(st->mutex);
        st->lines.push_back({level, std::string(text)});
    });
    LogState& s = GlobalState();
    std::lock_guard lock(s.mutex);
    ++s.captures;
}

Log::Capture::~Capture() {
    // This must come before the delete. Sinks run under the lock that RemoveSink takes, so once it
    // returns no thread is still inside this sink or can enter it.
    RemoveSink(_sinkId);
    {
        LogState& s = GlobalState();
        std::lock_guard lock(s.mutex);
        --s.captures;
    }
    delete _state;
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogLine> Log::Capture::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->lines.begin(), _state->lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int Log::Capture::Count(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(std::count_if(_state->lines.begin(), _state->lines.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

void Log::Capture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace platform
