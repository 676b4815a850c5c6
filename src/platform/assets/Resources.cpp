/*
 * Turns a resource path and a kind into a file under the asset root, and into its text on request.
 * Load relies on Locate, which first runs IsSafePath and then tries the kind's extensions in
 * order, so a refused path never touches the disk. The code keeps no state: every call looks at
 * the file system again.
 */
#include "platform/assets/Resources.h"

#include <array>
#include <system_error>

#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"

namespace platform {
namespace {

constexpr std::array<const char*, 3> kText = {".json", ".txt", ".tsv"};
constexpr std::array<const char*, 1> kTemplate = {".json"};
constexpr std::array<const char*, 1> kTexture = {".png"};
constexpr std::array<const char*, 1> kAtlas = {".atlas.json"};
constexpr std::array<const char*, 2> kAudio = {".wav", ".ogg"};
constexpr std::array<const char*, 1> kFont = {".font.json"};
constexpr std::array<const char*, 1> kSkeleton = {".skel.json"};
constexpr std::array<const char*, 1> kBehaviour = {".json"};
constexpr std::array<const char*, 1> kAnimatorController = {".controller.json"};

}  // namespace

// The spans view the constant arrays above, which live as long as the program, so callers may keep
// them. The order inside an array is the search order of Locate.
std::span<const char* const> Resources::Extensions(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text: return kText;
        case ResourceKind::Template: return kTemplate;
        case ResourceKind::Texture: return kTexture;
        case ResourceKind::Atlas: return kAtlas;
        case ResourceKind::Audio: return kAudio;
        case ResourceKind::Font: return kFont;
        case ResourceKind::Skeleton: return kSkeleton;
        case ResourceKind::Behaviour: return kBehaviour;
        case ResourceKind::AnimatorController: return kAnimatorController;
    }
    // Reached only by a value outside the enumerators; the empty span then makes Locate find
    // nothing.
    return {};
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "UI/" the second round starts at 3,
    // the path's size, and sees an empty segment. After a last plain segment, start becomes size +
    // 1 and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            if (c == '\\' || c == '\0' || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, ResourceKind kind) {
    if (!IsSafePath(path)) return std::nullopt;
    for (const char* ext : Extensions(kind)) {
        std::filesystem::path file = Paths::AssetRoot() / std::string(path);
        // Appends to the file name as text, so "Atlas/Armor" becomes "Atlas/Armor.atlas.json"; the
        // / operator would start a new path component instead.
        file += ext;
        // With an error code the check does not throw: a file that cannot be examined counts as
        // absent and the next extension is tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Load(std::string_view path, ResourceKind kind) {
    auto file = Locate(path, kind);
    if (!file) return std::nullopt;
    return FileSystem::ReadFile(*file);
}

}  // namespace platform
