// Our stand-in for the reader of files packaged with the app (on a phone they sit inside the
// app's archive): read-only access to the asset root by relative path. Initialize fixes the root
// it reads; reads before it, or of a path that is not a plain relative path, give nothing.
// Main thread only.
#pragma once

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

    static void ResetForTests();
};

}  // namespace platform
