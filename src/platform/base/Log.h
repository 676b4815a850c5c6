// The engine's log: info, warning and error lines, written to standard error.
//
// Contract:
// - Safe to call from any thread; each line is written whole, never interleaved with another.
// - Sinks see every line after it is formatted, in the order lines were logged. A sink must not
//   log itself (it would deadlock).
// - Tests capture lines with Log::Capture; while any capture is alive, standard error is quiet.
// - Exception() is the one funnel for failures caught at a boundary (frame loop, timer walk,
//   fire-and-forget task): it logs an error line naming where the failure was caught.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Logs a failure caught at a boundary: "<where>: <what>" at error level.
    static void Exception(std::string_view where, const std::exception& e);
    static void UnknownException(std::string_view where);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Sinks that see only the failures caught at a boundary (Exception, UnknownException), with
    // where they were caught and what they were: the crash reporter's feed.
    using ExceptionSink = std::function<void(std::string_view where, std::string_view what)>;
    static int AddExceptionSink(ExceptionSink sink);
    static void RemoveExceptionSink(int id);

    // Records every line logged during its life.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogLine> Lines() const;
        // True when some line of that level contains the text.
        bool Contains(LogLevel level, std::string_view text) const;
        int Count(LogLevel level) const;
        void Clear();

    private:
        int _sinkId;
        struct State;
        State* _state;
    };

    static const char* LevelName(LogLevel level);
};

}  // namespace platform
