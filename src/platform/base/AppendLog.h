// Appends whole lines to a log file (analytics events, crash reports): the one kind of file the
// game does not write by replacing it. Safe from any thread; each line lands whole, and on a line
// of its own: when the file's last byte is not a line break (a torn tail), one comes first.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

bool AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace platform
