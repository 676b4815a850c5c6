/*
 * Writes save bytes on a background thread through a single waiting slot. Submit fills the slot
 * and wakes Loop, which empties it, writes the file, records the outcome and runs the callbacks.
 * One mutex guards the slot, the flags and the counts, but is released during disk work and
 * callbacks. _wake announces work or the stop; _idle announces that a round is over.
 */
#include "platform/saves/SaveWriter.h"

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"

namespace platform {

SaveWriter::SaveWriter(std::filesystem::path file, std::filesystem::path backup)
    : _file(std::move(file)), _backup(std::move(backup)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

uint64_t SaveWriter::Submit(std::string bytes, std::function<void(bool)> onDone) {
    uint64_t number = 0;
    {
        std::lock_guard lock(_mutex);
        number = _nextNumber++;
        // Replaces the whole slot: if 2 waits while 1 is written and 3 arrives, 2 is dropped and
        // its number is never reported.
        _pending = std::move(bytes);
        _pendingNumber = number;
        _pendingDone = std::move(onDone);
        if (!_thread.joinable())
            _thread = std::thread([this] { Loop(); });
    }
    _wake.notify_all();
    return number;
}

void SaveWriter::WaitForWrites() {
    std::unique_lock lock(_mutex);
    // Not for use inside a callback: _busy stays set until the callbacks return, so this would
    // wait forever.
    _idle.wait(lock, [&] { return !_pending && !_busy; });
}

bool SaveWriter::WaitForWrites(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, limit, [&] { return !_pending && !_busy; });
}

uint64_t SaveWriter::LastWritten() const {
    std::lock_guard lock(_mutex);
    return _lastWritten;
}

uint64_t SaveWriter::FailedCount() const {
    std::lock_guard lock(_mutex);
    return _failed;
}

void SaveWriter::SetOnWritten(std::function<void(uint64_t, bool)> callback) {
    std::lock_guard lock(_mutex);
    _onWritten = std::move(callback);
}

void SaveWriter::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _pending || _stop; });
        // Tests the slot, not _stop, so a write still waiting at shutdown is made first.
        if (!_pending)
            return;  // stopping, nothing left to write
        std::string bytes = std::move(*_pending);
        const uint64_t number = _pendingNumber;
        std::function<void(bool)> done = std::move(_pendingDone);
        _pendingDone = nullptr;
        // A moved-from optional still counts as full; without the reset the loop would write
        // again.
        _pending.reset();
        _busy = true;
        lock.unlock();
        const bool ok = FileSystem::WriteFileAtomicKeepingBackup(_file, _backup, bytes);
        if (!ok)
            Log::Error("save writer: " + _file.filename().string() + " could not be written");
        lock.lock();
        if (ok)
            _lastWritten = number;
        else
            ++_failed;
        // Copied under the lock, then called without it, so a callback may itself call Submit or
        // SetOnWritten.
        std::function<void(uint64_t, bool)> onWritten = _onWritten;
        lock.unlock();
        if (onWritten)
            onWritten(number, ok);
        if (done)
            done(ok);
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}

}  // namespace platform
