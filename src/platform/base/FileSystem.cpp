#include "platform/base/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

FileSystem::WriteFaultHook& WriteFault() {
    static FileSystem::WriteFaultHook hook;
    return hook;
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
    std::string data(maxBytes + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (in.bad()) return std::nullopt;
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

bool FileSystem::WriteFileAtomic(const std::filesystem::path& path, std::string_view data) {
    static std::atomic<unsigned> counter{0};
    if (WriteFault() && WriteFault()(path)) return false;
    std::error_code ec;
    std::filesystem::path dir = path.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) return false;

    std::filesystem::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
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
    const std::filesystem::path probe =
        folder / (".kelvaro-probe-" + std::to_string(::getpid()));
    if (!WriteFileAtomic(probe, "probe")) return "a file cannot be written in it";
    std::filesystem::remove(probe, ec);
    if (ec) return "a file written in it cannot be removed: " + ec.message();
    return {};
}

void FileSystem::SetWriteFaultForTests(WriteFaultHook hook) { WriteFault() = std::move(hook); }

}  // namespace platform
