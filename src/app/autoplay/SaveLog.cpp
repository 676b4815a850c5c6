/*
 * Appends a line to a log file for each load and save reported to it, and queues the counters of
 * saves until TakeCompleted collects them. One mutex covers both the file writes and the queue, so
 * calls from several threads do not mix their lines.
 */
#include "app/autoplay/SaveLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/Log.h"

SaveLog::SaveLog(const std::optional<std::filesystem::path>& file) {
    if (!file)
        return;
    // O_APPEND keeps what earlier runs wrote and puts each write at the end of the file.
    _fd = ::open(file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0)
        platform::Log::Error("autoplay: the save log " + file->string() +
                             " cannot be opened: " + std::strerror(errno));
}

SaveLog::~SaveLog() {
    if (_fd >= 0)
        ::close(_fd);
}

void SaveLog::OnLoaded(int64_t counter, const std::string& digest) {
    std::lock_guard lock(_mutex);
    Append("load " + std::to_string(counter) + " " + digest + "\n");
}

void SaveLog::OnSaved(int64_t counter, const std::string& digest) {
    std::lock_guard lock(_mutex);
    Append("save " + std::to_string(counter) + " " + digest + "\n");
    // Queued even when nothing could be written to the log. Loads are not queued.
    _completed.push_back(counter);
}

std::vector<int64_t> SaveLog::TakeCompleted() {
    std::lock_guard lock(_mutex);
    // Leaves an empty list behind, so a counter is handed out once per save.
    return std::exchange(_completed, {});
}

// Callers hold _mutex. A negative descriptor makes this a no-op.
void SaveLog::Append(const std::string& line) {
    if (_fd < 0)
        return;
    // One write per line: the kernel holds it once the call returns, whatever kills us next.
    size_t done = 0;
    // A write may take just part of the line, so the rest is sent from where it stopped; an
    // interrupted call is repeated. Another failure gives up on the line with a warning.
    while (done < line.size()) {
        const ssize_t n = ::write(_fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            platform::Log::Warning(std::string("autoplay: the save log cannot be written: ") +
                                   std::strerror(errno));
            return;
        }
        done += static_cast<size_t>(n);
    }
}
