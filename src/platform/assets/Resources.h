// Resources built into the game, loaded by path ("TextAsset/JsonConfig/tbskill",
// "Prefab/UI/UIRoot", "Sound/Effect/Attack"). A path names one file under the asset root: the
// path plus the extension of its kind. A kind with several extensions takes the first that
// exists, in the order listed below.
//
// Paths come from code and from data, so only relative paths made of plain names are accepted:
// no "..", ".", empty segment, backslash, absolute path or NUL. Anything else loads nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class ResourceKind {
    Text,       // .json, .txt, .tsv
    Template,   // .json (node templates)
    Texture,    // .png (sprites and textures)
    Atlas,      // .atlas.json (sprite table of a .png of the same name)
    Audio,      // .wav, .ogg
    Font,       // .font.json (font descriptor)
    Skeleton,   // .skel.json
    Behaviour,  // .json (skill and buff behaviour assets)
    AnimatorController,  // .controller.json (states of an animator)
};

class Resources {
public:
    static bool IsSafePath(std::string_view path);
    static std::span<const char* const> Extensions(ResourceKind kind);

    // The file of the resource under the asset root, when the path is safe and the file exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path, ResourceKind kind);
    static std::optional<std::string> Load(std::string_view path, ResourceKind kind);
    static std::optional<std::string> LoadText(std::string_view path) {
        return Load(path, ResourceKind::Text);
    }
};

}  // namespace platform
