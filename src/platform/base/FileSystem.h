// File reads and the one way the game writes a file: to a temporary file in the same folder,
// flushed to disk, then renamed over the old one, so a crash leaves the old or the new file and
// never a torn one. (Append-only logs are the one exception and do not use this.)
//
// The backup-keeping form does the same and, between the temporary file's flush and the
// rename, makes the file being replaced the backup: a hard link of it under a temporary name
// renamed over the backup (a copy, written the same way, where the link fails). The backup is
// therefore always whole as well, and the file itself is never missing.
//
// Tests inject failures (and stop points) through a fault hook, asked before each step of a
// write; the hook is called on the thread that writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileStep { WriteTemp, SyncTemp, LinkBackup, CopyBackup, Rename, SyncFolder };

class FileSystem {
public:
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // At most maxBytes from the start of the file, or nothing when it cannot be read; a file that
    // is longer gives maxBytes + 1 bytes, so the caller can tell it was cut.
    static std::optional<std::string> ReadFileHead(const std::filesystem::path& path,
                                                   std::size_t maxBytes);

    // Creates missing parent folders. False (and the old file untouched) on any failure.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);

    // Whether the game can keep its files in folder: it exists or can be made, is a folder, and
    // takes a probe file written as WriteFileAtomic writes (then removed). Empty when it can;
    // otherwise the reason, for one line that names the folder.
    static std::string CheckWritableFolder(const std::filesystem::path& folder);

    // Tests make writes fail without relying on permission bits: while a hook is set,
    // WriteFileAtomic fails, leaving nothing behind, for every path the hook returns true for.
    // Null removes it.
    using WriteFaultHook = std::function<bool(const std::filesystem::path&)>;
    static void SetWriteFaultForTests(WriteFaultHook hook);

    // As WriteFileAtomic, keeping the replaced file as `backup` (same folder). A failed backup
    // is logged and does not stop the write. False (old file and backup untouched) when the
    // file itself could not be written.
    static bool WriteFileAtomicKeepingBackup(const std::filesystem::path& path,
                                             const std::filesystem::path& backup,
                                             std::string_view data);

    // The temporary files a write leaves behind when it is killed: "<name>.tmp-..." beside the
    // file. Removes those of `path`; returns how many were removed.
    static int RemoveStrayTemps(const std::filesystem::path& path);

    // Tests that write thousands of files and check only what a killed process leaves behind
    // (not a power cut) may skip the flushes; the steps and their order stay. Default: on.
    static void SetFlushToDisk(bool flush);

    // Tests: asked before each step; false makes that step fail as the disk would. Null: none.
    using FaultHook = std::function<bool(FileStep step, const std::filesystem::path& target)>;
    static void SetFaultHook(FaultHook hook);
};

}  // namespace platform
