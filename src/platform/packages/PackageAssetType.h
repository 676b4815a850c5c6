// The kinds of asset the asset packages hold, as their manifests name them ("sprite",
// "texture", "model"), and the C++ type that stands for each.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

class Sprite;
class Texture;
class ModelAsset;

enum class PackageAssetType { Sprite, Texture, Model };

std::optional<PackageAssetType> ParsePackageAssetType(std::string_view name);
const char* PackageAssetTypeName(PackageAssetType type);

template <typename T>
struct PackageAssetTypeOf;  // only the three kinds below can be loaded from a package

template <>
struct PackageAssetTypeOf<Sprite> {
    static constexpr PackageAssetType value = PackageAssetType::Sprite;
};
template <>
struct PackageAssetTypeOf<Texture> {
    static constexpr PackageAssetType value = PackageAssetType::Texture;
};
template <>
struct PackageAssetTypeOf<ModelAsset> {
    static constexpr PackageAssetType value = PackageAssetType::Model;
};

}  // namespace platform
