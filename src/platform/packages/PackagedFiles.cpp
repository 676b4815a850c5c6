#include "platform/packages/PackagedFiles.h"

#include <filesystem>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"

namespace platform {
namespace {

std::optional<std::filesystem::path>& Root() {
    static std::optional<std::filesystem::path> root;
    return root;
}

}  // namespace

void PackagedFiles::Initialize() {
    Root() = Paths::AssetRoot();
}

bool PackagedFiles::IsInitialized() {
    return Root().has_value();
}

std::optional<std::string> PackagedFiles::ReadAllBytes(std::string_view path) {
    if (!Root() || !Resources::IsSafePath(path)) return std::nullopt;
    return FileSystem::ReadFile(*Root() / std::string(path));
}

void PackagedFiles::ResetForTests() {
    Root().reset();
}

}  // namespace platform
