/*
 * Keeps the asset root and the data folder in one function-local static, filled with the defaults
 * on first use and overwritten by the setters. The getters return references into that static, so
 * a reference held across a setter call shows the new path.
 */
#include "platform/base/Paths.h"

#include <cstdlib>

#ifndef KELVARO_DEFAULT_ASSET_DIR
#define KELVARO_DEFAULT_ASSET_DIR "assets"
#endif

namespace platform {
namespace {

struct PathState {
    std::filesystem::path assetRoot = Paths::DefaultAssetRoot();
    std::filesystem::path dataDir = Paths::DefaultDataDir();
};

PathState& State() {
    static PathState state;
    return state;
}

}  // namespace

const std::filesystem::path& Paths::AssetRoot() { return State().assetRoot; }
void Paths::SetAssetRoot(const std::filesystem::path& root) { State().assetRoot = root; }
const std::filesystem::path& Paths::DataDir() { return State().dataDir; }
void Paths::SetDataDir(const std::filesystem::path& dir) { State().dataDir = dir; }

std::filesystem::path Paths::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: an unset, empty or relative value falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "kelvaro";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "kelvaro";
    }
    return std::filesystem::path("kelvaro-data");
}

std::filesystem::path Paths::DefaultAssetRoot() { return KELVARO_DEFAULT_ASSET_DIR; }

}  // namespace platform
