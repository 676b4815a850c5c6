// Our stand-in for the reader of files packaged with the app (on a phone they sit inside the
// app's archive): read-only access by relative path to the files the build generates (the
// version file "StaticVersion.txt"), then to the asset root. Initialize fixes the asset root it
// reads; reads before it, or of a path that is not a plain relative path, give nothing.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PackagedFiles {
public:
    static void Initialize();
    static bool IsInitialized();
    // The file's bytes, e.g. ReadAllBytes("Settings/Defaults.json").
    static std::optional<std::string> ReadAllBytes(std::string_view path);

    // The build's generated files (default: the build tree's "packaged/"); an empty path: none.
    static void SetGeneratedRoot(std::filesystem::path root);

    static void ResetForTests();
};

}  // namespace platform
