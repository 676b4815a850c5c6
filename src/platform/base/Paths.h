// Where the game's files are: the asset root (every resource loaded by path) and the data folder
// (saves, stored preferences, caches, logs). The command line sets both at start-up; tests point
// them at their own folders.
#pragma once

#include <filesystem>

namespace platform {

class Paths {
public:
    static const std::filesystem::path& AssetRoot();
    static void SetAssetRoot(const std::filesystem::path& root);

    // The engine's persistent data path. Created when first written to, not here.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(const std::filesystem::path& dir);

    // $XDG_DATA_HOME/kelvaro, else $HOME/.local/share/kelvaro, else ./kelvaro-data.
    static std::filesystem::path DefaultDataDir();
    // The assets/ folder of the source tree this binary was built from.
    static std::filesystem::path DefaultAssetRoot();
};

}  // namespace platform
