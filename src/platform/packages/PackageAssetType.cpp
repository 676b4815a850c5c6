/*
 * Turns manifest type names into asset kinds and back; names match exactly, so "Sprite" gives
 * nothing.
 */
#include "platform/packages/PackageAssetType.h"

namespace platform {

std::optional<PackageAssetType> ParsePackageAssetType(std::string_view name) {
    if (name == "sprite") return PackageAssetType::Sprite;
    if (name == "texture") return PackageAssetType::Texture;
    if (name == "model") return PackageAssetType::Model;
    return std::nullopt;
}

const char* PackageAssetTypeName(PackageAssetType type) {
    switch (type) {
        case PackageAssetType::Sprite:
            return "sprite";
        case PackageAssetType::Texture:
            return "texture";
        case PackageAssetType::Model:
            return "model";
    }
    // Reached only for a value outside the enum, since the switch returns for all three kinds.
    return "?";
}

}  // namespace platform
