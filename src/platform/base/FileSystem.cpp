/*
 * Reads files and replaces them through a chain of small steps that each report failure to the
 * step above. WriteFileAtomic runs WriteTemp, RenameOver and SyncFolder in that order, and the
 * backup form puts KeepBackup between the first two, so no existing file changes before the new
 * data is complete. CheckWritableFolder reuses the same chain for its probe, and RemoveStrayTemps
 * depends on the names that TempBeside makes up. The flush switch and the two test hooks are
 * shared by the whole process.
 */
#include "platform/base/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"

namespace platform {
namespace {

// Atomic because a test may switch it while another thread is writing.
std::atomic<bool> flushToDisk{true};

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<FileSystem::FaultHook>& Hook() {
    static std::shared_ptr<FileSystem::FaultHook> hook;
    return hook;
}

// False when a test made this step fail.
bool Allowed(FileStep step, const std::filesystem::path& target) {
    std::shared_ptr<FileSystem::FaultHook> hook;
    {
        // Only the pointer is copied under the lock. The hook then runs unlocked, so it may itself
        // call SetFaultHook, and the copy keeps it alive if another thread replaces it meanwhile.
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    return hook == nullptr || (*hook)(step, target);
}

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked: of 10 bytes it may accept 6, and the next round
        // then offers the remaining 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Unlike Hook, this has no lock, so set it only while no other thread is writing.
FileSystem::WriteFaultHook& WriteFault() {
    static FileSystem::WriteFaultHook hook;
    return hook;
}

// The first name made by process 4321 for "save.json" is "save.json.tmp-4321-0". The process id
// keeps two processes apart and the counter two threads. Staying in the same folder keeps the
// later rename within one file system, which rename needs.
std::filesystem::path TempBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return tmp;
}

// The data in a flushed temporary file beside path; empty when it could not be made.
std::optional<std::filesystem::path> WriteTemp(const std::filesystem::path& path,
                                               std::string_view data) {
    if (WriteFault() && WriteFault()(path)) return std::nullopt;
    std::error_code ec;
    std::filesystem::path dir = path.parent_path();
    // A bare file name has an empty parent and means the current folder, so there is nothing to
    // make. A folder that already exists is not an error.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) return std::nullopt;
    std::filesystem::path tmp = TempBeside(path);
    if (!Allowed(FileStep::WriteTemp, path)) return std::nullopt;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::nullopt;
    bool ok = WriteAll(fd, data);
    // The flush must come before the caller's rename; otherwise a power cut could leave the final
    // name pointing at data that never reached the disk.
    ok = ok && Allowed(FileStep::SyncTemp, path) && (!flushToDisk || ::fsync(fd) == 0);
    // The close stands first so that it runs even after a failed write, and its result counts
    // because some file systems report a write error only here.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return std::nullopt;
    }
    return tmp;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& path) {
    if (!Allowed(FileStep::SyncFolder, path) || !flushToDisk) return;
    std::filesystem::path dir = path.parent_path();
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// rename replaces the target in one step. When it fails, the temporary file is removed and the
// target stays as it was.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Allowed(FileStep::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0) {
        std::error_code ec;
        std::filesystem::remove(from, ec);
        return false;
    }
    return true;
}

// The current file becomes the backup; false when neither a link nor a copy could be made.
bool KeepBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
    std::error_code ec;
    // On a first write there is nothing to keep, which counts as success, and a backup already
    // there is left alone.
    if (!std::filesystem::exists(path, ec)) return true;
    std::filesystem::path link = TempBeside(backup);
    // link refuses a name that already exists, so the link gets a temporary name first and is then
    // renamed over the old backup, which leaves no moment without one.
    if (Allowed(FileStep::LinkBackup, backup) && ::link(path.c_str(), link.c_str()) == 0) {
        if (std::rename(link.c_str(), backup.c_str()) == 0) return true;
        std::filesystem::remove(link, ec);
    }
    // Some file systems have no hard links: copy the file the same crash-safe way.
    std::optional<std::string> old = FileSystem::ReadFile(path);
    // The copy goes through WriteTemp, so a fault hook is asked for CopyBackup and then for
    // WriteTemp and SyncTemp, all with the backup as target.
    if (!old || !Allowed(FileStep::CopyBackup, backup)) return false;
    std::optional<std::filesystem::path> tmp = WriteTemp(backup, *old);
    return tmp && std::rename(tmp->c_str(), backup.c_str()) == 0;
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<std::string> FileSystem::ReadFileHead(const std::filesystem::path& path,
                                                    std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra byte reveals a longer file: with maxBytes 10, a file of 25 bytes gives 11 and one
    // of exactly 10 gives 10.
    std::string data(maxBytes + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // A short file sets the end and fail flags, which is normal here; only bad means a read error.
    if (in.bad()) return std::nullopt;
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

bool FileSystem::WriteFileAtomic(const std::filesystem::path& path, std::string_view data) {
    std::optional<std::filesystem::path> tmp = WriteTemp(path, data);
    if (!tmp || !RenameOver(*tmp, path)) return false;
    // The new file is already in place, so a failed folder flush does not turn the result into
    // false.
    SyncFolder(path);
    return true;
}

std::string FileSystem::CheckWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_directory(status)) return "it is not a folder";
    } else {
        std::filesystem::create_directories(folder, ec);
        if (ec) return "it cannot be made: " + ec.message();
        if (!std::filesystem::is_directory(folder, ec)) return "it cannot be made";
    }
    // The process id keeps two processes that check the same folder from removing each other's
    // probe.
    const std::filesystem::path probe =
        folder / (".kelvaro-probe-" + std::to_string(::getpid()));
    if (!WriteFileAtomic(probe, "probe")) return "a file cannot be written in it";
    std::filesystem::remove(probe, ec);
    if (ec) return "a file written in it cannot be removed: " + ec.message();
    return {};
}

void FileSystem::SetWriteFaultForTests(WriteFaultHook hook) { WriteFault() = std::move(hook); }

bool FileSystem::WriteFileAtomicKeepingBackup(const std::filesystem::path& path,
                                              const std::filesystem::path& backup,
                                              std::string_view data) {
    // The new data is written first, so a full disk is noticed before the backup is touched.
    std::optional<std::filesystem::path> tmp = WriteTemp(path, data);
    if (!tmp) return false;
    if (!KeepBackup(path, backup)) {
        Log::Warning("file system: " + path.filename().string() + " could not be kept as " +
                     backup.filename().string() + "; the write goes on without a new backup");
    }
    if (!RenameOver(*tmp, path)) return false;
    SyncFolder(path);
    return true;
}

int FileSystem::RemoveStrayTemps(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    // For "save.json" this matches "save.json.tmp-4321-0" but not "save.json.bak.tmp-4321-1", so a
    // backup's leftovers need a call with the backup's own path. The process id is not looked at,
    // so call this only while no write of the path is under way.
    const std::string prefix = path.filename().string() + ".tmp-";
    int removed = 0;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A file that cannot be removed is not counted; increment sets ec afresh, so the loop
        // still goes on.
        if (name.rfind(prefix, 0) == 0 && std::filesystem::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

void FileSystem::SetFlushToDisk(bool flush) { flushToDisk = flush; }

void FileSystem::SetFaultHook(FaultHook hook) {
    std::lock_guard lock(HookMutex());
    // An empty function is stored as a null pointer, the one case Allowed checks for.
    Hook() = hook ? std::make_shared<FaultHook>(std::move(hook)) : nullptr;
}

}  // namespace platform
