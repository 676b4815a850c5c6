// File and folder operations with logged failures. Paths use "/" as the separator on every
// platform.
//
// - ReadAllText and WriteAllText turn every failure into a logged warning (no text for the
//   read). Writing is atomic: a crash leaves the old file or the new one, never a torn one.
// - CopyDirectory logs any failure as an error and stops; what was copied stays.
// - The other operations let the file system's errors (std::filesystem::filesystem_error)
//   reach the caller.
// These take the paths they are given: callers pass paths of their own making, never text
// from data or from the player.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FileHelper {
public:
    static void DeleteFile(const std::string& filePath);
    // Creates the folder that would hold filePath, with its parents.
    static void CreateFileDir(const std::string& filePath);
    static void DeleteDir(const std::string& dirName);
    // Copies every file and folder of sourceDirPath into saveDirPath, recursively; a file that
    // already exists at the target is kept, never replaced.
    static void CopyDirectory(const std::string& sourceDirPath, const std::string& saveDirPath);

    // The whole file as UTF-8 text, a UTF-8 byte-order mark dropped.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static void WriteAllText(const std::string& path, std::string_view text);

    // Writes the pixels (8-bit RGBA, top row first) as a PNG file named
    // "CaptureScreenshot_yyyyMMdd-HHmmss.png" (local time) in the data folder and returns its
    // path; none (logged) when the pixels do not match the size or the file cannot be written.
    static std::optional<std::string> WriteCaptureScreenshot(int32_t width, int32_t height,
                                                             std::span<const uint8_t> rgba);
};
