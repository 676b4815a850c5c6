// File reads and the one way the game writes a file: to a temporary file in the same folder,
// flushed to disk, then renamed over the old one, so a crash leaves the old or the new file and
// never a torn one. (Append-only logs are the one exception and do not use this.)
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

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
};

}  // namespace platform
