/*
 * Wraps std::filesystem, file streams and the platform's atomic write in static calls that keep no
 * state between them. The text calls and the folder copy log their failures, while the deletes and
 * CreateFileDir leave exceptions to the caller. A screenshot is encoded to PNG in memory first and
 * reaches the disk in one atomic write.
 */
#include "core/FileHelper.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Clock.h"
#include "core/PngEncoder.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace fs = std::filesystem;

namespace {

// Copies the files of one folder, then calls itself for each subfolder, so a failure deeper down
// leaves the upper files in place. The target is made before the source is listed, so empty
// subfolders are created too.
void CopyInto(const fs::path& source, const std::string& target) {
    if (!fs::exists(target)) fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string to = target + "/" + entry.path().filename().string();
        if (!fs::exists(to)) fs::copy_file(entry.path(), to);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (!entry.is_directory()) continue;
        CopyInto(entry.path(), target + "/" + entry.path().filename().string());
    }
}

}  // namespace

void FileHelper::DeleteFile(const std::string& filePath) {
    // A missing path or a folder is left alone without an error.
    if (fs::is_regular_file(filePath)) fs::remove(filePath);
}

void FileHelper::CreateFileDir(const std::string& filePath) {
    fs::path dir = fs::path(filePath).parent_path();
    // A bare file name such as "a.txt" has an empty parent, so there is nothing to create.
    if (!dir.empty() && !fs::exists(dir)) fs::create_directories(dir);
}

void FileHelper::DeleteDir(const std::string& dirName) {
    if (fs::is_directory(dirName)) fs::remove_all(dirName);
}

void FileHelper::CopyDirectory(const std::string& sourceDirPath, const std::string& saveDirPath) {
    try {
        CopyInto(sourceDirPath, saveDirPath);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("CopyDirectory: ") + e.what());
    }
}

std::optional<std::string> FileHelper::ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::Log::Warning("ReadAllText: cannot open " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream buffer;
    // For an empty file this sets the fail bit of buffer, not of in, so the result is an empty
    // text and not nullopt.
    buffer << in.rdbuf();
    if (in.bad()) {
        platform::Log::Warning("ReadAllText: cannot read " + path);
        return std::nullopt;
    }
    std::string text = std::move(buffer).str();
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void FileHelper::WriteAllText(const std::string& path, std::string_view text) {
    // Cleared so that the warning cannot report an error left by an earlier call.
    errno = 0;
    if (!platform::FileSystem::WriteFileAtomic(path, text)) {
        platform::Log::Warning("WriteAllText: cannot write " + path + ": " +
                               std::strerror(errno));
    }
}

std::optional<std::string> FileHelper::WriteCaptureScreenshot(int32_t width, int32_t height,
                                                              std::span<const uint8_t> rgba) {
    std::string png = PngEncoder::EncodeRgba(width, height, rgba);
    if (png.empty()) return std::nullopt;
    const std::string name =
        "CaptureScreenshot_" + Clock::LocalNow().ToString("yyyyMMdd-HHmmss") + ".png";
    const std::string path = platform::Paths::DataDir().generic_string() + "/" + name;
    if (!platform::FileSystem::WriteFileAtomic(path, png)) {
        platform::Log::Warning("WriteCaptureScreenshot: cannot write " + path);
        return std::nullopt;
    }
    return path;
}
