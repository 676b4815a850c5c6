// Told of the save the save system loaded at start-up and of every save file it has put on
// disk whole, each with the save's counter (the file's "save") and the digest of what it holds
// (EasySaveSystem::DigestOf). OnLoaded runs on the main thread at the end of a successful load;
// OnSaved on the save writer's thread, once the file is in place and before the next write
// starts, for completed writes only: a save folded into a later one while it waited, or one
// that failed to be written, reports nothing. Calls come one at a time per thread; an observer
// must bear the two threads together.
#pragma once

#include <cstdint>
#include <string>

class ISaveObserver {
public:
    virtual ~ISaveObserver() = default;
    virtual void OnLoaded(int64_t counter, const std::string& digest) = 0;
    virtual void OnSaved(int64_t counter, const std::string& digest) = 0;
};
