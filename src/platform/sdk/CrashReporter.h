// Our stand-in for a crash reporter. Once its handler is enabled, every failure caught at a
// boundary (frame loop, timer walk, fire-and-forget task: Log::Exception) and a terminate are
// appended to crash.log in the data folder, one line each:
//   <unscaled time> <where>: <what>
// The app id is a setting of the reporter and is never written or logged.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class CrashReporter {
public:
    static void SetDebug(bool on);
    static void Init(const std::string& appId);
    static void EnableUnhandledExceptionHandler();
    static std::filesystem::path CrashLogFile();
    static void ResetForTests();
};

}  // namespace platform
