// The scripted player's save log (--save-log FILE) and its count of completed saves: it hears
// the save system (ISaveObserver.h) and appends one line per event to the file,
//   load <counter> <digest>     after the start-up load
//   save <counter> <digest>     after each save that reached the disk whole
// each line handed to the system in one write as soon as it is heard, so a process killed at
// any moment leaves whole lines only, and a "save" line only for a file that is on disk. The
// file is opened for appending: a restarted autoplay on the same log goes on below the old
// lines. Without a file it only counts. The main thread takes the completed saves' counters
// with TakeCompleted (the driver's --stop-after-saves).
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/ISaveObserver.h"

class SaveLog : public ISaveObserver {
public:
    // No file: nothing is written. A file that cannot be opened is logged as an error.
    explicit SaveLog(const std::optional<std::filesystem::path>& file);
    ~SaveLog() override;
    SaveLog(const SaveLog&) = delete;
    SaveLog& operator=(const SaveLog&) = delete;

    void OnLoaded(int64_t counter, const std::string& digest) override;
    void OnSaved(int64_t counter, const std::string& digest) override;

    // The counters of the saves completed since the last call, in order.
    std::vector<int64_t> TakeCompleted();

private:
    void Append(const std::string& line);

    std::mutex _mutex;
    int _fd = -1;
    std::vector<int64_t> _completed;
};
