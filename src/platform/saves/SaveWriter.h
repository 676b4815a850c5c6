// The one background writer of a save file: the main thread hands it the finished bytes and
// goes on; a thread of its own writes them with FileSystem's backup-keeping atomic write. One
// write at a time; bytes handed in while a write runs wait, and newer bytes replace waiting
// ones (only the newest state matters). Quit and tests wait with WaitForWrites.
//
// The thread starts with the first write and ends with the writer, after the waiting write.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class SaveWriter {
public:
    SaveWriter(std::filesystem::path file, std::filesystem::path backup);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Returns the write's number (1, 2, ...). onDone, when given, is called on the writer's
    // thread once these bytes were written (or failed to be), after SetOnWritten's callback and
    // before the next write starts; bytes replaced while they wait never call theirs.
    uint64_t Submit(std::string bytes, std::function<void(bool ok)> onDone = {});

    // Blocks until nothing waits and nothing is being written; true then, false when the limit
    // passed first.
    void WaitForWrites();
    bool WaitForWrites(std::chrono::milliseconds limit);

    // The number of the last write that reached the disk whole; 0 when none has.
    uint64_t LastWritten() const;
    // Writes that failed since the writer was made.
    uint64_t FailedCount() const;

    // Called on the writer's thread after each write, with its number and whether it succeeded.
    void SetOnWritten(std::function<void(uint64_t number, bool ok)> callback);

    const std::filesystem::path& File() const { return _file; }
    const std::filesystem::path& Backup() const { return _backup; }

private:
    void Loop();

    const std::filesystem::path _file;
    const std::filesystem::path _backup;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::optional<std::string> _pending;
    uint64_t _pendingNumber = 0;
    std::function<void(bool)> _pendingDone;
    uint64_t _nextNumber = 1;
    bool _busy = false;
    bool _stop = false;
    uint64_t _lastWritten = 0;
    uint64_t _failed = 0;
    std::function<void(uint64_t, bool)> _onWritten;
    std::thread _thread;
};

}  // namespace platform
