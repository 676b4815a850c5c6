/*
 * Serves packaged files by relative path, looking in the generated root first and then in the
 * asset root. Both roots are process-wide state, and Initialize must run before ReadAllBytes gives
 * anything.
 */
#include "platform/packages/PackagedFiles.h"

#include <filesystem>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"

#ifndef KELVARO_GENERATED_PACKAGED_DIR
#define KELVARO_GENERATED_PACKAGED_DIR ""
#endif

namespace platform {
namespace {

std::optional<std::filesystem::path>& Root() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path& GeneratedRoot() {
    static std::filesystem::path root = KELVARO_GENERATED_PACKAGED_DIR;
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
    // Both roots are joined with the path as given, so the path check has to come before either
    // lookup.
    if (!Root() || !Resources::IsSafePath(path)) return std::nullopt;
    if (!GeneratedRoot().empty()) {
        std::error_code ec;
        const std::filesystem::path generated = GeneratedRoot() / std::string(path);
        // A generated file hides an asset of the same path: once it exists, its read result is
        // final, even a failed one. The error code overload makes a failed lookup count as absent
        // instead of throwing.
        if (std::filesystem::is_regular_file(generated, ec)) return FileSystem::ReadFile(generated);
    }
    return FileSystem::ReadFile(*Root() / std::string(path));
}

void PackagedFiles::SetGeneratedRoot(std::filesystem::path root) {
    GeneratedRoot() = std::move(root);
}

void PackagedFiles::ResetForTests() {
    Root().reset();
    GeneratedRoot() = KELVARO_GENERATED_PACKAGED_DIR;
}

}  // namespace platform
