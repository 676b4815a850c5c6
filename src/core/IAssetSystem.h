// The asset system as the screens use it: sprites, textures and the learned model loaded at once
// by package location.
//
// - LoadAssetSync<T>(path): the asset at the location as a T, or null (an unknown location, or
//   one that holds another kind); never throws.
// - LoadIconSprite(path, prefix): a path that starts with "UI/" is used as it is, any other gets
//   the prefix first ("UI/Card/" + a bare card icon name); then LoadAssetSync<sprite>. Callers
//   whose paths are complete pass the empty prefix.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/packages/PackageAssetType.h"

class IAssetSystem {
public:
    virtual ~IAssetSystem() = default;

    template <typename T>
    std::shared_ptr<const T> LoadAssetSync(const std::string& path) {
        return std::static_pointer_cast<const T>(
            LoadPackageAsset(path, platform::PackageAssetTypeOf<T>::value));
    }

    virtual std::shared_ptr<const platform::Sprite> LoadIconSprite(const std::string& path,
                                                                   const std::string& prefix) = 0;

protected:
    // The asset when it is of that kind, else null.
    virtual std::shared_ptr<const void> LoadPackageAsset(const std::string& path,
                                                         platform::PackageAssetType type) = 0;
};
